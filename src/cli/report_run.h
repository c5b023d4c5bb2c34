#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cli/number_report.h"

namespace quorbel {

enum ExitStatus : int { kAllReported = 0, kSomeFailed = 1, kUsageError = 2, kInterrupted = 130 };

// Reports every number that next gives, in order, each as soon as it is
// given; stops at the first interrupt.
ExitStatus ReportNumbers(const std::function<std::optional<std::string>()>& next, const ReportSettings& settings,
                         bool json);

}  // namespace quorbel
