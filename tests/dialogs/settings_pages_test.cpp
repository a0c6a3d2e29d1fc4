#include "contracts/settings_pages.h"

#include <gtest/gtest.h>

#include "contracts/settings.h"

namespace kexa {
namespace {

TEST(SettingsPagesTest, OkStoresEveryPageValueAndNothingElse) {
  Settings settings;
  settings.highlightRow = 5;
  SettingsPages pages = PagesFromSettings(settings);
  EXPECT_EQ(pages.speech.highlightRow, 1);
  EXPECT_TRUE(pages.general.loadWorkspace);
  EXPECT_FALSE(pages.general.creditsBeforeDebits);

  pages.general = {false, false, true, false, false, false, false, true};
  pages.speech = {HeadingMode::Never, 0, true, false};
  pages.embosser = {LeftMarginType::TwoCells, LineLengthType::Cells42, LinesPerPageType::Lines27};
  Settings expected = settings;
  expected.loadWorkspace = 0;
  expected.sounds = 0;
  expected.includeUncleared = 1;
  expected.useBankPayName = expected.useBankItem = expected.useBankMemo = expected.useBankDate = 0;
  expected.creditsBeforeDebits = 1;
  expected.headingMode = HeadingMode::Never;
  expected.highlightRow = 0;
  expected.moneyInWords = 1;
  expected.brailleDisplay = 0;
  expected.leftMarginType = LeftMarginType::TwoCells;
  expected.lineLengthType = LineLengthType::Cells42;
  expected.linesPerPageType = LinesPerPageType::Lines27;

  ApplyPages(pages, settings);
  EXPECT_EQ(settings, expected);
}

TEST(SettingsPagesTest, UnchangedPagesGiveBackTheSameSettings) {
  Settings settings;
  settings.headingMode = HeadingMode::BeforeCell;
  settings.lineLengthType = LineLengthType::Cells42;
  const Settings before = settings;
  ApplyPages(PagesFromSettings(settings), settings);
  EXPECT_EQ(settings, before);
}

}  // namespace
}  // namespace kexa
