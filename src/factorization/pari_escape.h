#pragma once

namespace quorbel {

// Runs step(context), a call into PARI outside any of its error traps (a
// thread's PARI stack and state being made), inside one: an error PARI
// raises there, such as a lack of memory, comes back as false in place of
// ending the process. Any thread may call it once PARI has started.
bool RunEscapingPariErrors(void (*step)(void*), void* context);

}  // namespace quorbel
