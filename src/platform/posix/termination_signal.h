#pragma once

namespace kexa {

// SIGTERM and SIGHUP (a session's logout, a closed terminal) are caught and told through
// a pipe, so that the program can end as if asked to quit. Returns the pipe's end to read
// (one byte a signal), or -1 when it cannot be made; the same end on every call.
int TerminationSignalReader();

}  // namespace kexa
