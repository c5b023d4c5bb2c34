#include "cli/report_printing.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sstream>
#include <string>

#include "engine/factor_run.h"
#include "support/recording_host.h"

namespace quorbel::testing {
namespace {

QJsonObject PrintedJson(const NumberResult& report) {
  std::ostringstream out;
  PrintJsonReport(report, ProveFactors(report, LibraryPrimeFactors()), out);
  return QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
}

// The two endings the program's own runs seldom give: a search stopped as
// by Esc, and a factor list with a factor that failed the test.
TEST(PrintJsonReport, AStoppedRunAndANonprimeListTellTheirKind) {
  RunSettings settings;
  settings.seed = 1;
  settings.walk = true;      // every candidate evaluated, each with its pump turn
  settings.turnBudget = 50;  // long before the first divisor of 1000003 * 1000033
  const QJsonObject stopped = PrintedJson(RunNumber("1000036000099", 0, settings));
  EXPECT_EQ(stopped["kind"].toString().toStdString(), "stopped");
  EXPECT_EQ(stopped["listed_factors"].toArray().size(), 0);

  ChosenDraws draws(DrawsForNonprimeTwentySeven());
  RecordingHost window(draws);
  window.numberText = "27";
  NumberResult nonprime;
  nonprime.number = "27";
  nonprime.outcome = window.FactorCommand();
  const QJsonObject listed = PrintedJson(nonprime);
  EXPECT_EQ(listed["kind"].toString().toStdString(), "nonprimes");
  EXPECT_EQ(QJsonDocument(listed["listed_factors"].toArray()).toJson(QJsonDocument::Compact).toStdString(),
            R"([{"factor":"3","proven":"prime","verdict":"prime"},)"
            R"({"factor":"9","proven":"composite","verdict":"composite"}])");
  EXPECT_EQ(listed["verdicts_exact"].toBool(false), true);
}

}  // namespace
}  // namespace quorbel::testing
