#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/process_environment.h"
#include "app/settings_store.h"
#include "cli/cli_commands.h"
#include "cli/control_character_filter.h"
#include "cli/user_settings.h"
#include "platform/posix/large_page_heap.h"
#include "platform/posix/locale_date_setting.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_folders.h"
#include "platform/posix/program_folder.h"
#include "values/calendar.h"
#include "values/clock.h"
#include "values/date_format.h"

int main(int argc, char** argv) {
  kexa::PutHeapOnLargePages();
  std::vector<std::string> words(argv + 1, argv + argc);
  kexa::SystemClock clock;
  kexa::Calendar calendar(clock, kexa::ShortDateFormatFromSetting(kexa::LocaleShortDateSetting()));
  kexa::ProcessEnvironment environment;
  kexa::Settings settings = kexa::DefaultSettings(environment);
  kexa::PosixFileSystem files(kexa::LockHolder::Command);
  auto store = kexa::OpenUserSettings(environment, files);
  if (store) settings = kexa::LoadSettings(*store, settings);
  kexa::PosixFolders folders;
  kexa::ControlCharacterFilter outFilter(*std::cout.rdbuf());
  kexa::ControlCharacterFilter errFilter(*std::cerr.rdbuf());
  std::ostream out(&outFilter);
  std::ostream err(&errFilter);
  err.setf(std::ios::unitbuf);
  kexa::ProcessLeftovers leftovers;
  kexa::CliContext context{out,
                           err,
                           calendar,
                           settings,
                           store != nullptr,
                           files,
                           clock,
                           folders,
                           environment,
                           kexa::ProgramDataFolder(kexa::ExecutablePath(), folders),
                           &leftovers};
  const int status = kexa::RunCli(context, words);
  // The settings are written and the output flushed; what the command left is not freed.
  store.reset();
  out.flush();
  err.flush();
  std::exit(status);
}
