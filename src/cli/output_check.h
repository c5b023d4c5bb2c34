#pragma once

namespace quorbel {

// Flushes standard output and tells whether every write to it so far went
// through. When one failed it says "quorbel: write error: " and the reason
// on standard error; when the reader has gone (a closed pipe, as after
// | head -1) the program ends quietly, as the broken pipe's signal ends it.
bool StandardOutputWritten();

// The end of a write to standard output that failed for reason (an errno):
// the message on standard error, or the quiet end when the reader has gone.
void TellWriteFailure(int reason);

}  // namespace quorbel
