#include "contracts/settings.h"

#include "contracts/xdg_folders.h"

namespace kexa {

Settings DefaultSettings(const Environment& environment) {
  Settings settings;
  settings.backupPath = HomeFolder(environment);
  return settings;
}

EmbosserPageGeometry EmbosserGeometry(const Settings& settings) {
  bool longPages = settings.linesPerPageType != 0;
  return EmbosserPageGeometry{settings.leftMarginType != 0 ? 2 : 0,
                              settings.lineLengthType != 0 ? 42 : 34, longPages ? 27 : 25,
                              longPages ? 0 : 1};
}

}  // namespace kexa
