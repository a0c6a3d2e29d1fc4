#pragma once

#include "contracts/setting_modes.h"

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
  HeadingMode headingMode = HeadingMode::AfterCell;
  int highlightRow = 0;  // 0 speak the cell, 1 speak the line
  bool moneyInWords = false;
  bool brailleDisplay = false;
};

struct EmbosserPage {
  LeftMarginType leftMarginType = LeftMarginType::None;
  LineLengthType lineLengthType = LineLengthType::Cells34;
  LinesPerPageType linesPerPageType = LinesPerPageType::Lines25;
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
