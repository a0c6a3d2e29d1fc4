#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "contracts/column_layout.h"
#include "contracts/environment.h"
#include "contracts/register_font.h"
#include "contracts/setting_modes.h"
#include "model/column_id.h"

namespace kexa {

// Column widths in twips by column number (not position); 0 when not yet computed.
using ColumnWidths = std::array<int, kColumnCount>;

// Every user setting, with the value it has before any is read. Changes take effect at
// once and persist when the program saves the settings at exit.
struct Settings {
  int loadWorkspace = 1;  // reopen the last workspace at start-up
  int openToUserDir = 1;  // the next file dialog starts in the user documents folder
  SelfVoicingMode selfVoicingMode = SelfVoicingMode::OffWithScreenReader;
  std::int16_t prePostDays = 0;
  int maximizeDocuments = 1;
  int sounds = 1;
  HeadingMode headingMode = HeadingMode::AfterCell;
  int highlightRow = 0;
  LeftMarginType leftMarginType = LeftMarginType::None;
  LineLengthType lineLengthType = LineLengthType::Cells34;
  LinesPerPageType linesPerPageType = LinesPerPageType::Lines25;
  // The braille module's translation tables: contracted English braille as braille ASCII.
  std::string brailleTables = "en-us-brf.dis,en-ueb-g2.ctb";
  int moneyInWords = 0;      // amounts spoken as money ("forty-five dollars") not figures
  int brailleDisplay = 1;    // a braille display through BRLTTY shows what is spoken
  int includeUncleared = 0;  // summaries include uncleared transactions
  int useBankPayName = 1;    // reconciling takes the bank's pay name, item, memo, date
  int useBankItem = 1;
  int useBankMemo = 1;
  int useBankDate = 1;
  int creditsBeforeDebits = 0;
  int highContrast = 0;    // light text on black, the cursor framed in yellow
  std::string backupPath;  // the folder last used by backup or restore
  ColumnLayout columnLayout;
  ColumnWidths columnWidths{};
  RegisterFont registerFont;
  std::string checkTemplateName = "*Wallet";

  friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings of a first start: the backup folder is the user's home folder.
Settings DefaultSettings(const Environment& environment);

struct EmbosserPageGeometry {
  int leftMargin = 0;  // cells
  int lineLength = 34;
  int linesPerPage = 25;
  int startingLineCount = 1;

  friend bool operator==(const EmbosserPageGeometry&, const EmbosserPageGeometry&) = default;
};

EmbosserPageGeometry EmbosserGeometry(const Settings& settings);

}  // namespace kexa
