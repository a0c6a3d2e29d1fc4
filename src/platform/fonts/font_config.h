#pragma once

namespace kexa {

// Reads the system's font configuration on a thread of its own, so that the first window's
// fonts find it read. Once, at the very start; the process waits for it at its end.
void PrepareFontConfig();

}  // namespace kexa
