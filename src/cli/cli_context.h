#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/process_leftovers.h"
#include "contracts/environment.h"
#include "contracts/folders.h"
#include "contracts/settings.h"
#include "model/file_system.h"
#include "values/calendar.h"
#include "values/clock.h"

namespace kexa {

// What a kexa-cli command works with: its output streams, the user's calendar and the
// user's settings (the defaults when the stored ones could not be read), the files and
// folders, the environment and the folder of the program's own data. A process that
// ends after the command has leftovers, where a command leaves what it need not free.
struct CliContext {
  std::ostream& out;
  std::ostream& err;
  const Calendar& calendar;
  const Settings& settings;
  bool storedSettingsRead;
  FileSystem& files;
  const Clock& clock;
  Folders& folders;
  const Environment& environment;
  std::string programFolder;
  ProcessLeftovers* leftovers = nullptr;
};

// The exit status of a command that saved the account but then could not save one of the
// reference lists: what it added is in the account, so running it again would add it twice.
inline constexpr int kListNotSaved = 3;

// Reports a failure the way every command does: the text on standard error, status 1.
int CliFailure(CliContext& context, std::string_view message);

// A whole command-line word read as an amount; none when it is not a number or not an
// amount an account holds (see IsAmountInRange).
std::optional<double> CliAmount(std::string_view text);

}  // namespace kexa
