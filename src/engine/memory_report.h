#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/run_report.h"
#include "numbers/decimal.h"

namespace quorbel {

// The candidate last shown in the live display.
struct LiveDisplay {
  Decimal diff;
  Decimal sqr;
  Decimal psq;
};

// A report kept as plain values, for hosts without a window.
class MemoryReport : public RunReport {
 public:
  void AddReportLine(const std::string& line) override { lines.push_back(line); }
  int ReportLineCount() override { return static_cast<int>(lines.size()); }
  void ClearReport() override { lines.clear(); }
  void RemoveOldestReportLine() override { lines.erase(lines.begin()); }
  void SetFactorsText(const std::string& text) override { factors = text; }
  std::string ProgressCaption() override { return progressCaption; }
  void SetProgressCaption(const std::string& caption) override { progressCaption = caption; }
  void SetProgressCount(const Decimal& count) override { candidates = count; }
  void SetLiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) override {
    live = LiveDisplay{diff, sqr, psq};
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  std::vector<std::string> lines;  // List1
  std::string factors;             // txFactors
  std::string progressCaption;     // lbProgress
  // The count last shown by the search, when a search ran.
  std::optional<Decimal> candidates;
  std::optional<LiveDisplay> live;
  std::vector<std::string> messages;  // message boxes, in order
};

}  // namespace quorbel
