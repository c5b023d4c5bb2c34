#include "cli/line_output.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <string>

namespace quorbel {
namespace {

using std::chrono::steady_clock;

// A clock that stands still except while the library factors: each answer
// takes it 100 s further, so that the seconds a report gives tell which
// answers they count, on any machine.
class SlowLibrary final : public PrimeFactorSource {
 public:
  std::optional<std::vector<PrimePower>> Factor(UInt128 n) override {
    ++calls;
    now += std::chrono::seconds(100);
    return LibraryPrimeFactors().Factor(n);
  }

  steady_clock::time_point now;
  int calls = 0;
};

TEST(OutputForLine, JsonSecondsCountTheRunAndTheProofOfPrimeFactors) {
  struct Case {
    const char* number;
    const char* primeFactors;
  };
  const Case cases[] = {
      {"91", R"([{"prime":"7","exponent":1},{"prime":"13","exponent":1}])"},  // the search asks for N's primes
      {"100000000000000000000000067", R"([{"prime":"100000000000000000000000067","exponent":1}])"},  // the proof asks
  };
  for (const Case& c : cases) {
    SlowLibrary library;
    RunSettings settings;
    settings.seed = 1;
    const LineOutput finished = OutputForLine(c.number, 0, settings, true, library, [&] { return library.now; });
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(finished.out)).object();
    ASSERT_GE(library.calls, 1) << c.number;
    EXPECT_EQ(object["seconds"].toDouble(-1), 100.0 * library.calls) << c.number;
    EXPECT_NE(finished.out.find(std::string(",\"prime_factors\":") + c.primeFactors + ","), std::string::npos)
        << finished.out;
  }
}

}  // namespace
}  // namespace quorbel
