// libFuzzer target for the command line's handling of one input line: the
// Factor command on it, its plain and JSON reports and its failure message.
// The first byte picks the settings, the rest is the line. A run stops after
// a budget of pump turns as by Esc, so that only a step that never turns
// the pump can run past libFuzzer's -timeout. Aborts when the JSON is not
// valid UTF-8 JSON or the failure message is not one short, printable line.
#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "cli/number_result.h"
#include "cli/report_printing.h"

namespace {

constexpr long long kTurnBudget = 200'000;
constexpr const char* kCenters[] = {"1.76", "0", "-1", "2.5", "100", "0.01", "abc", "1e30"};

void Require(bool holds) {
  if (!holds) std::abort();
}

bool IsValidUtf8(const std::string& text) {
  const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return decoded.toUtf8() == QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  quorbel::RunSettings settings;
  settings.center = kCenters[data[0] & 7];
  settings.percent = (data[0] & 8) != 0;
  settings.walk = (data[0] & 16) != 0;
  settings.seed = data[0] >> 5;
  settings.turnBudget = kTurnBudget;
  std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
  line = line.substr(0, line.find('\n'));

  const quorbel::NumberResult report = quorbel::RunNumber(line, 0, settings);
  std::ostringstream plain, json, failure;
  const quorbel::ProvenFactors proven = quorbel::ProveFactors(report, quorbel::LibraryPrimeFactors());
  quorbel::PrintPlainReport(report, proven, plain);
  quorbel::PrintJsonReport(report, proven, json);
  quorbel::PrintFailure(report, failure);

  const std::string object = json.str();
  Require(IsValidUtf8(object) && object.ends_with("}\n") && object.find('\n') == object.size() - 1);
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(object.data(), static_cast<qsizetype>(object.size())), &error);
  Require(error.error == QJsonParseError::NoError && document.isObject());

  const std::string message = failure.str();
  Require(IsValidUtf8(message) && message.size() < 400);
  for (std::size_t k = 0; k + 1 < message.size(); ++k) Require(static_cast<unsigned char>(message[k]) >= 0x20);
  return 0;
}
