#include "cli/settings_command.h"

#include "app/memory_profile_store.h"
#include "app/settings_store.h"

namespace kexa {

int RunSettingsCommand(CliContext& context, const std::vector<std::string>& words) {
  if (!words.empty()) return CliFailure(context, "The settings command takes no arguments.");
  if (!context.storedSettingsRead) {
    context.err << "Neither $XDG_CONFIG_HOME nor $HOME is set, so kexa-cli cannot find the "
                   "stored settings; these are the defaults.\n";
  }
  MemoryProfileStore written;
  SaveSettings(written, context.settings);
  for (const auto& [name, value] : written.Entries(kSettingsSection)) {
    context.out << name << '=' << value << '\n';
  }
  return 0;
}

}  // namespace kexa
