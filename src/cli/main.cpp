#include <iostream>
#include <string>
#include <vector>

#include "checks/calendar.h"
#include "checks/clock.h"
#include "checks/date_format.h"
#include "cli/cli_commands.h"
#include "platform/posix/locale_date_setting.h"
#include "platform/posix/posix_file_system.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  kexa::SystemClock clock;
  kexa::Calendar calendar(clock, kexa::ShortDateFormatFromSetting(kexa::LocaleShortDateSetting()));
  kexa::PosixFileSystem files;
  kexa::CliContext context{std::cout, std::cerr, calendar, files};
  return kexa::RunCli(context, words);
}
