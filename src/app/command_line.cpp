#include "app/command_line.h"

#include <string_view>

#include "values/case_fold.h"

namespace kexa {

namespace {

bool IsSwitch(std::string_view argument) {
  if (argument.size() < 2) return false;
  if (argument.front() == '-') return true;
  return argument.front() == '/' && argument.find('/', 1) == std::string_view::npos;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (const std::string& argument : arguments) {
    if (!IsSwitch(argument)) {
      line.files.push_back(argument);
    } else if (EqualIgnoringCase(std::string_view(argument).substr(1), "updated")) {
      line.updated = true;
    } else if (EqualIgnoringCase(std::string_view(argument).substr(1), "p")) {
      line.print = true;
    }
  }
  return line;
}

}  // namespace kexa
