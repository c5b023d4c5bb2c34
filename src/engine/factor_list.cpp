/*
 * Closes a search by judging each factor, writing the factor line and checking the product against
 * the number box. The " * " separator written here is the one SplitFactorLine cuts at, so both
 * must change together.
 */
#include "engine/factor_list.h"

#include <cstddef>
#include <string>

#include "engine/prime_verdict.h"

namespace quorbel {

namespace {

Decimal ProductOfFactorList(const std::vector<Decimal>& vFactors, EventPump& pump) {
  // Zero stands for "nothing multiplied yet": the first factor replaces it, and an empty list
  // gives 0.
  Decimal vProduct = 0;
  for (const Decimal& factor : vFactors) {
    vProduct = vProduct == 0 ? factor : factor * vProduct;
    pump.Turn();
  }
  return vProduct;
}

}  // namespace

void ReportFactorList(const std::vector<Decimal>& vFactors, const RunHost& host) {
  WindowState& state = host.inputs.State();
  std::string sFactorText;
  for (std::size_t k = 0; k < vFactors.size(); ++k) {
    // The loop only raises the flag, so one nonprime is enough to choose the notice below.
    if (!JudgedPrime(vFactors[k], host)) state.bNonprime = true;
    sFactorText += vFactors[k].ToText();
    if (k + 1 < vFactors.size()) sFactorText += " * ";
    host.pump.Turn();
  }

  host.report.AddReportLine("");
  if (state.bNonprime) {
    host.report.AddReportLine("Some factors are nonprimes");
    host.report.AddReportLine("Double-click a factor to test it");
  } else {
    host.report.AddReportLine("Factoring complete: " + std::to_string(vFactors.size()) + " prime factors");
  }
  host.report.SetFactorsText(sFactorText);
  // Cleared once the notice is written, so that it does not carry over into the next list.
  state.bNonprime = false;
  host.report.AddReportLine("");
  state.vRoot = 0;

  const Decimal vProduct = ProductOfFactorList(vFactors, host.pump);
  if (NumberBoxValue(host.inputs) != vProduct) {
    host.report.AddReportLine("Error.............!!!!!!!!!!!!!!!");
  }
}

std::vector<std::string> SplitFactorLine(const std::string& factorLine) {
  std::vector<std::string> factors;
  std::size_t start = 0;
  // Resumes three characters on, past the separator: "3 * 5" gives "3" from the loop and "5" from
  // the tail. A line without a separator, even an empty one, comes back as a single entry.
  for (std::size_t star; (star = factorLine.find(" * ", start)) != std::string::npos; start = star + 3) {
    factors.push_back(factorLine.substr(start, star - start));
  }
  factors.push_back(factorLine.substr(start));
  return factors;
}

}  // namespace quorbel
