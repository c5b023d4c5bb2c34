#include "cli/report_printing.h"

#include <string>

#include "cli/json_text.h"

namespace quorbel {
namespace {

std::string JsonOrNull(const std::optional<std::string>& text) { return text ? JsonString(*text) : "null"; }

}  // namespace

void PrintPlainReport(const NumberReport& report, std::ostream& out) {
  for (const std::string& line : report.lines) out << line << '\n';
  if (!report.factors.empty()) out << "Factors: " << report.factors << '\n';
  if (report.candidates) out << "Candidates: " << *report.candidates << '\n';
}

void PrintJsonReport(const NumberReport& report, std::ostream& out) {
  out << "{\"number\":" << JsonString(report.number) << ",\"lines\":[";
  for (std::size_t i = 0; i < report.lines.size(); ++i) {
    out << (i == 0 ? "" : ",") << JsonString(report.lines[i]);
  }
  out << "],\"factors\":" << (report.factors.empty() ? "null" : JsonString(report.factors))
      << ",\"candidates\":" << report.candidates.value_or("null")
      << ",\"message\":" << JsonOrNull(report.message) << ",\"seconds\":" << report.seconds << "}\n";
}

void PrintFailure(const NumberReport& report, std::ostream& err) {
  if (report.refused) err << "quorbel: not a whole number: " << report.number << '\n';
  if (report.message) err << report.number << ": " << *report.message << '\n';
}

}  // namespace quorbel
