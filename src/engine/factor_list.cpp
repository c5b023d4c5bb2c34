#include "engine/factor_list.h"

#include <cstddef>
#include <string>

#include "engine/prime_verdict.h"

namespace quorbel {

namespace {

Decimal ProductOfFactors(const std::vector<Decimal>& vFactors, EventPump& pump) {
  Decimal vProduct = 0;
  for (const Decimal& factor : vFactors) {
    vProduct = vProduct == 0 ? factor : factor * vProduct;
    pump.Turn();
  }
  return vProduct;
}

}  // namespace

void ReportFactorList(const std::vector<Decimal>& vFactors, WindowOps& window) {
  WindowState& state = window.State();
  std::string sFactorText;
  for (std::size_t k = 0; k < vFactors.size(); ++k) {
    if (!JudgedPrime(vFactors[k], window)) state.bNonprime = true;
    sFactorText += vFactors[k].ToText();
    if (k + 1 < vFactors.size()) sFactorText += " * ";
    window.Turn();
  }

  window.AddReportLine("");
  if (state.bNonprime) {
    window.AddReportLine("Some factors are nonprimes");
    window.AddReportLine("Double-click a factor to test it");
  } else {
    window.AddReportLine("Factoring complete: " + std::to_string(vFactors.size()) + " prime factors");
  }
  window.SetFactorsText(sFactorText);
  state.bNonprime = false;
  window.AddReportLine("");
  state.vRoot = 0;

  const Decimal vProduct = ProductOfFactors(vFactors, window);
  if (Decimal::FromText(window.NumberText()) != vProduct) {
    window.AddReportLine("Error.............!!!!!!!!!!!!!!!");
  }
}

}  // namespace quorbel
