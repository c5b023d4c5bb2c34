#pragma once

#include <string>

#include "numbers/decimal.h"

namespace quorbel {

// What a run writes: the report list, the factor box, the progress strip, the
// live display of the current candidate and messages.
class RunReport {
 public:
  virtual ~RunReport() = default;

  virtual void AddReportLine(const std::string& line) = 0;
  virtual int ReportLineCount() = 0;
  virtual void ClearReport() = 0;
  virtual void RemoveOldestReportLine() = 0;

  virtual void SetFactorsText(const std::string& text) = 0;  // txFactors

  // Progress strip: caption and the candidate count shown in its tool tip.
  virtual std::string ProgressCaption() = 0;
  virtual void SetProgressCaption(const std::string& caption) = 0;
  virtual void SetProgressCount(const Decimal& candidates) = 0;
  // Live display of the current candidate.
  virtual void SetLiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) = 0;

  virtual void ShowMessage(const std::string& text) = 0;  // modal, information icon, OK
};

}  // namespace quorbel
