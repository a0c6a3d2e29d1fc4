#pragma once

namespace kexa {

struct Settings;

// The values the settings sheet's three pages edit, each a copy until the sheet closes
// with OK.
struct GeneralPage {
  bool loadWorkspace = false;
  bool sounds = false;
  bool includeUncleared = false;
  bool useBankPayName = false;
  bool useBankItem = false;
  bool useBankMemo = false;
  bool useBankDate = false;
  bool creditsBeforeDebits = false;
  bool highContrast = false;
};

struct SpeechPage {
  int headingMode = 1;   // 0 before the cell, 1 after it, 2 never
  int highlightRow = 0;  // 0 speak the cell, 1 speak the line
  bool moneyInWords = false;
  bool brailleDisplay = false;
};

struct EmbosserPage {
  int leftMarginType = 0;    // 0 "0", 1 "2"
  int lineLengthType = 0;    // 0 "34", 1 "42"
  int linesPerPageType = 0;  // 0 "25", 1 "27"
};

struct SettingsPages {
  GeneralPage general;
  SpeechPage speech;
  EmbosserPage embosser;
};

SettingsPages PagesFromSettings(const Settings& settings);
// What the sheet's OK stores.
void ApplyPages(const SettingsPages& pages, Settings& settings);

}  // namespace kexa
