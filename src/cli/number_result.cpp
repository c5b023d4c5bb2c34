#include "cli/number_result.h"

#include <optional>
#include <string_view>

#include "cli/interrupt_flag.h"
#include "cli/required_prime_factors.h"
#include "engine/factor_run.h"
#include "engine/number_reading.h"
#include "engine/run_request.h"
#include "numbers/number_text.h"
#include "primality/seeded_random_source.h"

namespace quorbel {

namespace {

// Digits with an optional sign and blanks around them.
bool IsWholeNumberText(std::string_view text) {
  text = number_text::TrimBlanks(text);
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Why the number is not factored, if it is not. A whole number that the
// Decimal reading refuses is beyond a Double's range, so too long as well.
std::optional<Refusal> RefusalOf(const std::string& number, const NumberReading& reading) {
  if (reading.refusal == Refusal::kNotWholeNumber && IsWholeNumberText(number)) return Refusal::kTooLong;
  return reading.refusal;
}

// What the run reads of the command line: the number and the settings as
// given, and a stop that the interrupt raises.
class GivenSource final : public RunSource {
 public:
  GivenSource(const std::string& number, const RunSettings& settings) : number_(number), settings_(settings) {}

  std::string NumberText() override { return number_; }
  std::string CenterText() override { return settings_.center; }
  bool SquareRootMode() override { return !settings_.percent; }
  bool Walk() override { return settings_.walk; }
  bool Cancelled() override { return cancelled; }

  bool cancelled = false;

 private:
  const std::string& number_;
  const RunSettings& settings_;
};

// The search's candidate count published to the progress line as it goes.
class PublishedCount final : public RunEvents {
 public:
  explicit PublishedCount(CandidateSlot* slot) : slot_(slot) {}
  PublishedCount(const PublishedCount&) = delete;
  PublishedCount& operator=(const PublishedCount&) = delete;
  ~PublishedCount() override {
    if (slot_ != nullptr) slot_->EndSearch();
  }
  void Counted(UInt128 candidates) override {
    if (slot_ != nullptr) slot_->Publish(candidates);
  }

 private:
  CandidateSlot* slot_;
};

}  // namespace

NumberResult RunNumber(const std::string& number, std::uint64_t position, const RunSettings& settings,
                       PrimeFactorSource& library) {
  NumberResult result;
  result.number = number;
  const NumberReading reading = ReadNumberToFactor(number);
  result.outcome.refusal = RefusalOf(number, reading);
  if (result.outcome.refusal) return result;

  // A source of its own for each number, fixed by the seed and the number's
  // place, so that a number's report does not depend on the numbers before
  // it nor on which worker factors it.
  ClockRandomSource clock;
  std::optional<SeededRandomSource> seeded;
  if (settings.seed) seeded.emplace(SeededRandomSource::StreamSeed(*settings.seed, position));
  RandomSource& random = seeded ? static_cast<RandomSource&>(*seeded) : clock;
  // A walk asked for needs no primes; any other search without them would
  // not end.
  RequiredPrimeFactors required(library);
  RememberingFactorSource factorSource(settings.walk ? library : required);
  GivenSource source(number, settings);
  RunFlags flags;
  PublishedCount published(settings.progress != nullptr ? &settings.progress->SlotOfThisThread() : nullptr);
  InterruptPump pump(source.cancelled, settings.turnBudget);

  result.outcome = FactorNumber({reading.value, source, flags, random, factorSource, pump, published});
  if (result.outcome.error) result.message = result.outcome.error->Description();
  result.factorizations = factorSource.TakeKnown();
  return result;
}

}  // namespace quorbel
