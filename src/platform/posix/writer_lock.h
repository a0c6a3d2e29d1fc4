#pragma once

#include <memory>
#include <string>

#include "model/file_system.h"

namespace kexa {

// Who takes a writer lock: the program holds it while an account is open, a command of
// kexa-cli only while it runs.
enum class LockHolder { Program, Command };

// The writer lock of a file: flock on ".NAME.lock" beside the file the path finally
// names, removed by its last holder. A lock the program holds is refused at once; one a
// command holds is waited for, a few seconds at most. Where no lock file can be made
// (a read-only folder, where nothing can be saved either) the lock holds nothing.
std::unique_ptr<FileLock> TakeWriterLock(const std::string& path, LockHolder holder);

}  // namespace kexa
