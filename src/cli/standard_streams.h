#pragma once

namespace quorbel {

// Opens each of the file descriptors 0 to 2 that is closed on /dev/null for
// reading, before anything else can take it: Qt's event loop would take a
// free 0 for its wake-ups, and a wait for standard input would then never
// end. Writes to a stream reserved so fail. True when standard input was
// closed.
bool ReserveClosedStandardStreams();

}  // namespace quorbel
