#include <iostream>
#include <string>
#include <vector>

#include "checks/calendar.h"
#include "checks/clock.h"
#include "checks/date_format.h"
#include "cli/cli_commands.h"
#include "platform/posix/locale_date_setting.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  kexa::SystemClock clock;
  kexa::Calendar calendar(clock, kexa::ShortDateFormatFromSetting(kexa::LocaleShortDateSetting()));
  kexa::CliContext context{std::cout, std::cerr, calendar};
  return kexa::RunCli(context, words);
}
