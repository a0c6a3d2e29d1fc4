#include "speech/braille_panel.h"

#include <gtest/gtest.h>

#include "support/fake_braille_display.h"

namespace kexa {
namespace {

using namespace std::chrono_literals;

class BraillePanelTest : public ::testing::Test {
 protected:
  BraillePanelTest() { panel.SetDisplay(&display); }
  FakeBrailleDisplay display{10};
  BraillePanel panel;
  BraillePanel::Clock::time_point start{};
};

TEST_F(BraillePanelTest, PanningMovesAWidthAtATimeAndStopsAtTheEnds) {
  panel.ShowPosition("Café Corner -40.00 03/01/24", {});
  EXPECT_EQ(display.Shown(), "Café Corne");
  display.written = {display.Shown()};
  panel.PanLeft();
  EXPECT_EQ(display.written.size(), 1u) << "nothing left of the start";
  panel.PanRight();
  EXPECT_EQ(display.Shown(), "r -40.00 0");
  panel.PanRight();
  EXPECT_EQ(display.Shown(), "3/01/24");
  panel.PanRight();
  EXPECT_EQ(display.written.size(), 3u) << "nothing right of the end";
  panel.PanLeft();
  EXPECT_EQ(display.Shown(), "r -40.00 0");
}

TEST_F(BraillePanelTest, RoutingKeysNameTheColumnOfTheFieldUnderThem) {
  // "Landlord -1200.00 Rent": pay name at position 1, amount at 0, memo at 4.
  panel.ShowPosition("Landlord -1200.00 Rent", {{0, 1}, {9, 0}, {18, 4}});
  EXPECT_EQ(panel.ColumnAt(0), 1);
  EXPECT_EQ(panel.ColumnAt(8), 1);
  EXPECT_EQ(panel.ColumnAt(9), 0);
  panel.PanRight();
  EXPECT_EQ(panel.ColumnAt(7), 0);  // the 18th character is the space before "Rent"
  EXPECT_EQ(panel.ColumnAt(8), 4);
  panel.PanRight();
  EXPECT_EQ(panel.ColumnAt(1), 4);
  EXPECT_EQ(panel.ColumnAt(2), -1) << "past the text";
  EXPECT_EQ(panel.ColumnAt(10), -1) << "past the display";
  panel.ShowPosition("empty transaction", {});
  EXPECT_EQ(panel.ColumnAt(0), -1);
}

TEST_F(BraillePanelTest, AMessageShowsForAFewSecondsThenThePositionReturns) {
  panel.ShowPosition("Rent Memo", {{0, 4}});
  panel.ShowMessage("voice on", start);
  EXPECT_EQ(display.Shown(), "voice on");
  EXPECT_EQ(panel.ColumnAt(0), -1);
  panel.Tick(start + BraillePanel::kMessageTime - 1ms);
  EXPECT_EQ(display.Shown(), "voice on");
  panel.Tick(start + BraillePanel::kMessageTime);
  EXPECT_EQ(display.Shown(), "Rent Memo");
  EXPECT_EQ(panel.ColumnAt(0), 4);
}

TEST_F(BraillePanelTest, WithoutADisplayNothingIsWrittenUntilOneComes) {
  panel.SetDisplay(nullptr);
  display.written.clear();
  panel.ShowPosition("Rent Memo", {});
  EXPECT_TRUE(display.written.empty());
  panel.SetDisplay(&display);
  EXPECT_EQ(display.Shown(), "Rent Memo");
}

}  // namespace
}  // namespace kexa
