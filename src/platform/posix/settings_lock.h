#pragma once

#include <memory>
#include <string>

#include "model/file_system.h"

namespace kexa {

// The lock that QSettings (through QLockFile) takes while it writes a settings file: the
// file "<file>.lock" made anew, holding the holder's process id, program name, host name,
// machine id and boot id, one a line, flock'ed while held and removed when released. A
// lock whose holder is gone (a process of another boot, no longer running, or now another
// program), or older than 30 s, is removed. A live holder is waited for, 10 s at most;
// the folder of the file is made first when it is missing. Null when it cannot be had.
std::unique_ptr<FileLock> TakeSettingsLock(const std::string& file);

}  // namespace kexa
