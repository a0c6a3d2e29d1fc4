#include "platform/speech/orca_process_finder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace kexa {

namespace {

std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// The command line's arguments (NUL-separated in the file), the first three at most.
std::vector<std::string> Arguments(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> arguments;
  std::string argument;
  while (arguments.size() < 3 && std::getline(in, argument, '\0')) {
    arguments.push_back(argument);
  }
  return arguments;
}

std::string BaseName(const std::string& path) { return std::filesystem::path(path).filename(); }

bool IsProcessNumber(const std::string& name) {
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

OrcaProcessFinder::OrcaProcessFinder() : OrcaProcessFinder("/proc", getuid()) {}

OrcaProcessFinder::OrcaProcessFinder(std::filesystem::path processTable, uid_t user)
    : processTable_(std::move(processTable)), user_(user) {}

bool OrcaProcessFinder::OrcaRunning() const {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(processTable_, error)) {
    if (IsProcessNumber(entry.path().filename()) && IsOrca(entry.path())) {
      return true;
    }
  }
  return false;
}

bool OrcaProcessFinder::IsOrca(const std::filesystem::path& process) const {
  struct stat owner {};
  if (stat(process.c_str(), &owner) != 0 || owner.st_uid != user_) {
    return false;
  }
  if (FirstLine(process / "comm") == "orca") {
    return true;
  }
  const std::vector<std::string> arguments = Arguments(process / "cmdline");
  if (arguments.empty()) {
    return false;
  }
  if (BaseName(arguments[0]) == "orca") {
    return true;
  }
  return arguments.size() > 1 && BaseName(arguments[0]).starts_with("python") &&
         BaseName(arguments[1]) == "orca";
}

}  // namespace kexa
