#include "cli/number_result.h"

#include <optional>
#include <string_view>

#include "cli/interrupt_flag.h"
#include "cli/required_prime_factors.h"
#include "engine/factor_command.h"
#include "engine/fixed_inputs.h"
#include "engine/memory_report.h"
#include "numbers/number_text.h"
#include "primality/seeded_random_source.h"

namespace quorbel {

namespace {

// Digits with an optional sign and blanks around them.
bool IsWholeNumberText(std::string_view text) {
  text = number_text::TrimBlanks(text);
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The report kept in memory, its candidate count also published to the
// progress line as the search goes.
class PublishedReport final : public MemoryReport {
 public:
  explicit PublishedReport(CandidateSlot* slot) : slot_(slot) {}
  PublishedReport(const PublishedReport&) = delete;
  PublishedReport& operator=(const PublishedReport&) = delete;
  ~PublishedReport() override {
    if (slot_ != nullptr) slot_->EndSearch();
  }
  void SetProgressCount(const Decimal& count) override {
    MemoryReport::SetProgressCount(count);
    if (slot_ != nullptr) slot_->Publish(static_cast<std::uint64_t>(count.RawCoefficient()));
  }

 private:
  CandidateSlot* slot_;
};

}  // namespace

NumberResult RunNumber(const std::string& number, std::uint64_t position, const RunSettings& settings,
                       PrimeFactorSource& library) {
  // A source of its own for each number, fixed by the seed and the number's
  // place, so that a number's report does not depend on the numbers before
  // it nor on which worker factors it.
  ClockRandomSource clock;
  std::optional<SeededRandomSource> seeded;
  if (settings.seed) seeded.emplace(SeededRandomSource::StreamSeed(*settings.seed, position));
  RandomSource& random = seeded ? static_cast<RandomSource&>(*seeded) : clock;
  FixedInputs inputs(random);
  // A walk asked for needs no primes; any other search without them would
  // not end.
  RequiredPrimeFactors required(library);
  RememberingFactorSource factorSource(settings.walk ? library : required);
  inputs.factorSource = &factorSource;
  inputs.numberText = number;
  inputs.centerText = settings.center;
  inputs.squareRootMode = !settings.percent;
  inputs.state.bLiveUpdate = settings.walk;
  PublishedReport written(settings.progress != nullptr ? &settings.progress->SlotOfThisThread() : nullptr);
  RunChrome noChrome;
  InterruptPump pump(inputs.state, settings.turnBudget);

  NumberResult report;
  report.number = number;
  report.outcome = FactorCommand({inputs, written, noChrome, pump});

  if (!written.messages.empty()) report.message = written.messages.back();
  // The Factor command refuses text that is not a whole number without a
  // word, and a whole number beyond a Double's range, too long for the
  // length check, with it; every run it starts writes a line or shows a
  // message.
  if (!report.outcome.kind && !report.message) {
    report.refusal = IsWholeNumberText(number) ? kTooLongMessage : "not a whole number";
  }
  report.factorizations = factorSource.TakeKnown();
  return report;
}

}  // namespace quorbel
