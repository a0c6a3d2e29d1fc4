#include "dialogs/settings_pages.h"

#include "contracts/settings.h"

namespace kexa {

SettingsPages PagesFromSettings(const Settings& settings) {
  SettingsPages pages;
  pages.general = {settings.loadWorkspace != 0,    settings.sounds != 0,
                   settings.includeUncleared != 0, settings.useBankPayName != 0,
                   settings.useBankItem != 0,      settings.useBankMemo != 0,
                   settings.useBankDate != 0,      settings.creditsBeforeDebits != 0,
                   settings.highContrast != 0};
  pages.speech = {settings.headingMode, settings.highlightRow != 0 ? 1 : 0,
                  settings.moneyInWords != 0, settings.brailleDisplay != 0};
  pages.embosser = {settings.leftMarginType, settings.lineLengthType, settings.linesPerPageType};
  return pages;
}

void ApplyPages(const SettingsPages& pages, Settings& settings) {
  const GeneralPage& general = pages.general;
  settings.loadWorkspace = general.loadWorkspace ? 1 : 0;
  settings.sounds = general.sounds ? 1 : 0;
  settings.includeUncleared = general.includeUncleared ? 1 : 0;
  settings.useBankPayName = general.useBankPayName ? 1 : 0;
  settings.useBankItem = general.useBankItem ? 1 : 0;
  settings.useBankMemo = general.useBankMemo ? 1 : 0;
  settings.useBankDate = general.useBankDate ? 1 : 0;
  settings.creditsBeforeDebits = general.creditsBeforeDebits ? 1 : 0;
  settings.highContrast = general.highContrast ? 1 : 0;
  settings.headingMode = pages.speech.headingMode;
  settings.highlightRow = pages.speech.highlightRow == 1 ? 1 : 0;
  settings.moneyInWords = pages.speech.moneyInWords ? 1 : 0;
  settings.brailleDisplay = pages.speech.brailleDisplay ? 1 : 0;
  settings.leftMarginType = pages.embosser.leftMarginType;
  settings.lineLengthType = pages.embosser.lineLengthType;
  settings.linesPerPageType = pages.embosser.linesPerPageType;
}

}  // namespace kexa
