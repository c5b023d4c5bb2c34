/*
 * Fills and reads the number box through the host's virtual calls, keeping no copy.
 */
#include "engine/run_inputs.h"

#include "engine/test_number.h"

namespace quorbel {

void RunInputs::NewTestNumber() { SetNumberText(NextTestNumber(Random(), State())); }

Decimal NumberBoxValue(RunInputs& inputs) { return Decimal::FromText(inputs.NumberText()); }

}  // namespace quorbel
