#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/window_ops.h"
#include "numbers/decimal.h"
#include "primality/random_source.h"
#include "switchable_factors.h"

namespace quorbel::testing {

// Gives the chosen draws first, then a seeded stream; remembers every draw.
class ChosenDraws final : public RandomSource {
 public:
  explicit ChosenDraws(std::vector<float> chosen = {}, std::uint32_t seed = 1);

  // Replaces the chosen draws still to come.
  void Choose(std::vector<float> chosen);

  void Reseed() override { ++reseeds; }
  float Next() override;

  std::vector<float> drawn;
  int reseeds = 0;

 private:
  std::vector<float> chosen_;
  std::size_t nextChosen_ = 0;
  std::mt19937 stream_;
};

// The draw that makes the primality test of n try the witness a.
float DrawForWitness(std::uint64_t a, std::uint64_t n);

struct LiveValues {
  std::string diff;
  std::string sqr;
  std::string psq;
  bool operator==(const LiveValues&) const = default;
};

// What the Factor command does to the controls around its work, in order.
inline const std::vector<std::string> kLockedThenRestored{
    "lock", "hint:Evaluating... \r\nPress Esc to stop", "unlock", "hint:", "focus"};

// A window that records what the engine does to it.
class RecordingWindow final : public WindowOps {
 public:
  explicit RecordingWindow(RandomSource& random) : random_(random) {}

  WindowState& State() override { return state; }
  RandomSource& Random() override { return random_; }
  PrimeFactorSource& Factorizer() override { return *factorSource; }
  void Turn() override;

  void AddReportLine(const std::string& line) override { report.push_back(line); }
  int ReportLineCount() override { return static_cast<int>(report.size()); }
  void ClearReport() override { report.clear(); }
  void RemoveOldestReportLine() override { report.erase(report.begin()); }
  void ShowLastReportLine() override { lineShownLast = static_cast<int>(report.size()) - 1; }
  void FitListScroll() override {}

  std::string NumberText() override { return numberText; }
  void SetNumberText(const std::string& text) override;
  void SetFactorsText(const std::string& text) override { factorsText = text; }
  std::string CenterText() override { return centerText; }
  bool SquareRootModeChosen() override { return squareRootMode; }

  std::string ProgressCaption() override { return progressCaption; }
  void SetProgressCaption(const std::string& caption) override { progressCaption = caption; }
  void SetProgressCount(const Decimal& candidates) override { progressCount = candidates; }
  void SetLiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) override;

  void SetRunControlsLocked(bool locked) override { controls.push_back(locked ? "lock" : "unlock"); }
  void SetHint(const std::string& caption) override { controls.push_back("hint:" + caption); }
  void FocusNewNumberButton() override { controls.push_back("focus"); }
  void NewTestNumber() override;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  // The tool tip the real window would show for the last count.
  std::string ProgressToolTipText() const;
  // Candidates counted so far in the run (0 before the first).
  long long Candidates() const;

  WindowState state;
  std::vector<std::string> report;
  int lineShownLast = -1;  // index of the line last scrolled into view
  std::string numberText;
  std::string factorsText;
  std::string centerText = "1.76";
  bool squareRootMode = true;
  std::string progressCaption;
  Decimal progressCount;
  std::vector<LiveValues> liveValues;
  std::vector<std::string> controls;  // locking, hint and focus, in order
  std::vector<std::string> messages;
  std::string nextTestNumber;
  int testNumbersMade = 0;
  long long turns = 0;
  std::function<void()> onTurn;  // runs inside every pump turn, as an event handler would
  SwitchableFactors factors;     // cleared `known`: the search evaluates every candidate
  PrimeFactorSource* factorSource = &factors;

 private:
  RandomSource& random_;
};

}  // namespace quorbel::testing
