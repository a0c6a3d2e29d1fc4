#include "cli/user_settings.h"

#include <string>

#include "app/settings_file_store.h"
#include "contracts/program_name.h"
#include "contracts/xdg_folders.h"
#include "platform/posix/settings_lock.h"

namespace kexa {

std::unique_ptr<ProfileStore> OpenUserSettings(const Environment& environment, FileSystem& files) {
  const std::string config = XdgConfigHome(environment);
  if (config.empty()) return nullptr;
  std::string path =
      config + "/" + std::string(kCompanyName) + "/" + std::string(kProgramName) + ".conf";
  return std::make_unique<SettingsFileStore>(files, path,
                                             [path] { return TakeSettingsLock(path); });
}

}  // namespace kexa
