/*
 * Holds the parts of the windowless window that do more than store or return a value: stopping a
 * run and replacing its number. A stop is only a request, made by setting bCancel in the shared
 * state.
 */
#include "cli/command_line_window.h"

#include <utility>

#include "cli/interrupt_flag.h"
#include "engine/test_number.h"

namespace quorbel {

CommandLineWindow::CommandLineWindow(RandomSource& random, std::string number, std::string center,
                                     bool squareRootMode, long long turnBudget)
    : random_(random),
      number_(std::move(number)),
      center_(std::move(center)),
      squareRootMode_(squareRootMode),
      turnBudget_(turnBudget) {}

void CommandLineWindow::Turn() {
  // With a budget of 3, turns one to three pass and the fourth cancels; 0 means no budget.
  if (InterruptRequested() || (turnBudget_ > 0 && ++turns_ > turnBudget_)) state_.bCancel = true;
}

void CommandLineWindow::SetNumberText(const std::string& text) {
  number_ = text;
  state_.vRoot = 0;  // the number box's change handling forgets the root
}

void CommandLineWindow::NewTestNumber() {
  SetNumberText(NextTestNumber(random_, state_));
}

}  // namespace quorbel
