#pragma once

#include <string>
#include <vector>

namespace kexa {

// What the program was started to do: the files to open, or to print with the switch
// "p", and the switch "updated".
struct CommandLine {
  std::vector<std::string> files;
  bool updated = false;
  bool print = false;

  friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// The arguments after the program's name. A switch starts with "-", or with "/" when no
// other "/" follows (so an absolute path stays a file name); "updated" and "p" are
// recognised in any letter case and other switches are dropped. Every other argument is a
// file name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace kexa
