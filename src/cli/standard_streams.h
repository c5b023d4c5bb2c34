#pragma once

namespace quorbel {

// Opens each of the file descriptors 0 to 2 that is closed on /dev/null for
// reading, before anything else can take it: a file opened later would
// take a free 0, and standard input would then read that file. Writes to a stream reserved so fail. True when standard
// input was closed.
bool ReserveClosedStandardStreams();

}  // namespace quorbel
