#include "contracts/settings.h"

#include "contracts/xdg_folders.h"

namespace kexa {

Settings DefaultSettings(const Environment& environment) {
  Settings settings;
  settings.backupPath = HomeFolder(environment);
  return settings;
}

EmbosserPageGeometry EmbosserGeometry(const Settings& settings) {
  // Any stored number but the first choice's is the second choice.
  bool longPages = settings.linesPerPageType != LinesPerPageType::Lines25;
  return EmbosserPageGeometry{settings.leftMarginType != LeftMarginType::None ? 2 : 0,
                              settings.lineLengthType != LineLengthType::Cells34 ? 42 : 34,
                              longPages ? 27 : 25, longPages ? 0 : 1};
}

}  // namespace kexa
