#pragma once

#include <sys/types.h>

#include <filesystem>

namespace kexa {

// Finds a running Orca of one user in a process table (/proc). Orca is a Python program:
// its process is named "orca", or runs a Python interpreter with the script "orca".
class OrcaProcessFinder {
 public:
  OrcaProcessFinder();  // this process's /proc and user
  OrcaProcessFinder(std::filesystem::path processTable, uid_t user);

  bool OrcaRunning() const;

 private:
  bool IsOrca(const std::filesystem::path& process) const;

  std::filesystem::path processTable_;
  uid_t user_;
};

}  // namespace kexa
