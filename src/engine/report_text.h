#pragma once

#include <string>
#include <vector>

#include "engine/run_outcome.h"

namespace quorbel {

// The report line a step stands for, in the words of report_phrases.h.
std::string ReportLine(const ReportStep& step);

std::vector<std::string> ReportLines(const std::vector<ReportStep>& steps);

// The factor box's text: the factors joined as the report joins them.
std::string FactorLine(const std::vector<ListedFactor>& factors);

}  // namespace quorbel
