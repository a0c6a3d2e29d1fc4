#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_arguments.h"
#include "cli/cli_context.h"
#include "values/calendar.h"

namespace kexa {

// The command line of a command that works on an account: its words and options, and the
// calendar its date texts are read and written with, in the user's short date format or
// the one --date-format gives.
struct AccountCommandLine {
  CliArguments arguments;
  Calendar calendar;

  const std::string& Word(std::size_t index) const { return arguments.Positional()[index]; }
};

// None, after saying why on standard error, when the words are not `positional` words
// and known options; missing tells what to give.
std::optional<AccountCommandLine> ParseAccountCommandLine(
    CliContext& context, const std::vector<std::string>& words, std::set<std::string> valueOptions,
    const std::set<std::string>& flags, std::size_t positional, std::string_view missing);

// False, after saying so on standard error, when output names the account file itself,
// which writing it would replace.
bool OutputBesideAccount(CliContext& context, const std::string& account,
                         const std::string& output);

}  // namespace kexa
