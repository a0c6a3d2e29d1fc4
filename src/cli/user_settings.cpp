#include "cli/user_settings.h"

#if KEXA_QT_SETTINGS
#include "platform/qt/qt_profile_store.h"
#endif

namespace kexa {

std::unique_ptr<ProfileStore> OpenUserSettings() {
#if KEXA_QT_SETTINGS
  return std::make_unique<QtProfileStore>();
#else
  return nullptr;
#endif
}

}  // namespace kexa
