#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "operations/restrict_by_status.h"
#include "support/fake_braille_display.h"
#include "support/register_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// checking.kxf, opened on 12 March 2024 with self-voicing on; the cursor stands on the
// Amount cell of the Car Dealer's -2250.00, whose balance of 10.00 is below the minimum
// of 100.00.
class Navigation : public ::testing::Test {
 protected:
  void Open() {
    session.VoiceOn();
    ASSERT_TRUE(session.Open("checking.kxf"));
    session.Take();
  }
  RegisterSession session;
};

TEST_F(Navigation, OpeningGoesToTodayAndWarnsOfTheLowBalance) {
  session.VoiceOn();
  ASSERT_TRUE(session.Open("checking.kxf"));
  EXPECT_THAT(session.Take(),
              ElementsAre("spoken: -40.00 Corner Grocer", "status: Tuesday 03/12/24",
                          "status: Balance is below $100.00", "sound: MinBal.wav",
                          "spoken: -2250.00 Car Dealer"));
  EXPECT_EQ(session.CurrentOffset(), 3);
  EXPECT_THAT(session.host.calls, ElementsAre("font Clarent 7.5", "hide bank grid"));
}

TEST_F(Navigation, DownSaysTheRowAndSoundsItsBalanceAndClearedMark) {
  Open();
  session.Press(KeyCode::Down);
  EXPECT_THAT(session.Take(),
              ElementsAre("status: ", "status: Friday 03/15/24", "status: Balance is below $100.00",
                          "sound: MinBal.wav", "spoken: -100.00 Hardware Store"));
  session.Press(KeyCode::Down);
  EXPECT_THAT(session.Take(), ElementsAre("status: ", "status: Wednesday 03/20/24",
                                          "status: Balance is below $100.00", "sound: MinClear.wav",
                                          "spoken: -15.25 Gas Station"));
  session.Press(KeyCode::Up, 3);
  EXPECT_THAT(session.Take(),
              ElementsAre("status: ", "status: Friday 03/15/24", "status: Balance is below $100.00",
                          "sound: MinBal.wav", "spoken: -100.00 Hardware Store",
                          "status: ", "status: Tuesday 03/12/24",
                          "status: Balance is below $100.00", "sound: MinBal.wav",
                          "spoken: -2250.00 Car Dealer", "status: ", "status: Tuesday 03/05/24",
                          "sound: unclear.wav", "spoken: -1200.00 Landlord"));
}

struct HeadingCase {
  HeadingMode headingMode;
  const char* spoken;
};

class Headings : public Navigation, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(Headings, ARightMoveSaysTheCellByTheHeadingMode) {
  session.settings.headingMode = GetParam().headingMode;
  Open();
  session.Press(KeyCode::Right);
  EXPECT_THAT(session.Take(),
              ElementsAre("status: ", "status: Tuesday 03/12/24", GetParam().spoken));
  // Down from the Pay Name cell: the pay name first, whatever the mode.
  session.Press(KeyCode::Down);
  EXPECT_EQ(session.Take().back(), "spoken: Hardware Store -100.00");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Headings,
    ::testing::Values(HeadingCase{HeadingMode::BeforeCell, "spoken: Pay Name Car Dealer"},
                      HeadingCase{HeadingMode::AfterCell, "spoken: Car Dealer Pay Name"},
                      HeadingCase{HeadingMode::Never, "spoken: Car Dealer"}));

TEST_F(Navigation, OtherColumnsSayTheCellThenPayNameAndAmount) {
  Open();
  session.Press(Key::Shift(KeyCode::M));
  EXPECT_THAT(session.Take(), ElementsAre("status: Tuesday 03/12/24", "spoken: blank Memo"));
  session.Press(KeyCode::Up);
  EXPECT_EQ(session.Take().back(), "spoken: March rent Landlord -1200.00");
  session.Press(Key::Shift(KeyCode::X));
  EXPECT_EQ(session.Take().back(), "spoken: -R- Status");
  session.Press(KeyCode::Down);
  EXPECT_EQ(session.Take().back(), "spoken: dash dash dash Car Dealer -2250.00");
}

TEST_F(Navigation, TheAmountFirstRuleFollowsTheDisplayPosition) {
  session.settings.columnLayout = ColumnLayout({1, 0, 2, 3, 4, 5, 6, 7, 8});
  Open();
  session.Press(KeyCode::Right);
  EXPECT_EQ(session.Take().back(), "spoken: -2250.00 Amount");
  session.Press(KeyCode::Down);
  EXPECT_EQ(session.Take().back(), "spoken: Hardware Store -100.00");
  // In the first column, Pay Name or Amount, the amount comes first.
  session.Press(KeyCode::Left);
  session.Press(KeyCode::Up);
  EXPECT_EQ(session.Take().back(), "spoken: -2250.00 Car Dealer");
}

TEST_F(Navigation, HighlightRowSaysTheWholeLineAndSelectsIt) {
  Open();
  session.Press(KeyCode::Right);
  session.Take();
  session.settings.highlightRow = 1;
  session.Press(KeyCode::Down);
  EXPECT_THAT(session.Take(),
              ElementsAre("status: ", "status: Friday 03/15/24", "status: Balance is below $100.00",
                          "sound: MinBal.wav",
                          "spoken: -100.00 Hardware Store 03/15/24 1004  Household  --S -90.00",
                          "status: Friday 03/15/24"));
  GridModel& grid = session.view.RegisterGrid();
  EXPECT_EQ(grid.Col(), 0);
  EXPECT_EQ(grid.ColSel(), grid.Cols() - 1);
  EXPECT_EQ(grid.CellBackColor(grid.Row(), 0), CellColor::Highlight);
  EXPECT_EQ(grid.CellBackColor(4, 1), CellColor::Default);
}

TEST_F(Navigation, WithAScreenReaderOnlyTheHeadingIsSaidOnAMoveInTheRow) {
  session.io.screenReader.running = true;
  ASSERT_TRUE(session.Open("checking.kxf"));
  EXPECT_THAT(session.Take(), ElementsAre("status: Tuesday 03/12/24",
                                          "status: Balance is below $100.00", "sound: MinBal.wav"));
  session.Press(KeyCode::Right);
  EXPECT_THAT(session.Take(),
              ElementsAre("status: ", "status: Tuesday 03/12/24", "reader: Pay Name"));
  session.Press(KeyCode::Down);
  EXPECT_EQ(session.Take().back(), "sound: MinBal.wav");
  session.Press(Key::Shift(KeyCode::Space));
  EXPECT_THAT(session.Take(), ElementsAre("reader: Hardware Store"));
  session.settings.headingMode = HeadingMode::Never;
  session.Press(KeyCode::Left);
  EXPECT_THAT(session.Take(), ElementsAre("status: ", "status: Friday 03/15/24"));
  session.Command(CommandId::SwitchGrid);
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
}

TEST_F(Navigation, WithTheVoiceOffOnlyExplicitRequestsAreSpoken) {
  ASSERT_TRUE(session.Open("checking.kxf"));
  session.Take();
  session.Press(KeyCode::Down);
  session.Press(KeyCode::Right);
  EXPECT_THAT(session.Take(),
              ElementsAre("status: ", "status: Friday 03/15/24", "status: Balance is below $100.00",
                          "sound: MinBal.wav", "status: ", "status: Friday 03/15/24"));
  session.Press(KeyCode::F11);
  session.Press(KeyCode::F12);
  session.Press(KeyCode::F9);
  session.Press(Key::Ctrl(KeyCode::Space));
  session.Press(Key::Shift(KeyCode::Space));
  session.view.SayAccountName();
  EXPECT_THAT(session.Take(),
              ElementsAre("forced: total balance is -105.25", "forced: cleared balance is 3444.75",
                          "forced: checking",
                          "forced: -100.00 Hardware Store 03/15/24 1004  Household  --S -90.00",
                          "forced: Hardware Store"));
}

TEST_F(Navigation, WithMoneyInWordsAmountsAndBalancesAreSaidAsMoney) {
  session.settings.moneyInWords = 1;
  Open();
  session.Press(KeyCode::Down);
  session.Press(KeyCode::End);
  session.Press(Key::Ctrl(KeyCode::Space));
  session.Press(KeyCode::F11);
  EXPECT_THAT(session.Take(),
              ElementsAre("status: ", "status: Friday 03/15/24", "status: Balance is below $100.00",
                          "sound: MinBal.wav", "spoken: minus one hundred dollars Hardware Store",
                          "status: Friday 03/15/24", "spoken: minus ninety dollars Balance",
                          "forced: minus one hundred dollars Hardware Store 03/15/24 1004  "
                          "Household  --S minus ninety dollars",
                          "forced: total balance is minus one hundred five dollars and twenty-five "
                          "cents"));
  session.settings.moneyInWords = 0;
  session.Press(KeyCode::F11);
  EXPECT_THAT(session.Take(), ElementsAre("forced: total balance is -105.25"));
}

TEST_F(Navigation, TheBrailleDisplayShowsWhatIsSaidAndItsKeysMoveTheCursor) {
  FakeBrailleDisplay display(20);
  BraillePanel panel;
  panel.SetDisplay(&display);
  session.io.services.SetBraillePanel(&panel);
  Open();
  EXPECT_EQ(display.Shown(), "-2250.00 Car Dealer");
  session.view.BrailleKeyPressed({BrailleKeyKind::Down}, panel);
  EXPECT_EQ(display.Shown(), "-100.00 Hardware Sto");
  session.view.BrailleKeyPressed({BrailleKeyKind::PanRight}, panel);
  EXPECT_EQ(display.Shown(), "re");
  session.view.BrailleKeyPressed({BrailleKeyKind::Route, 0}, panel);
  EXPECT_EQ(session.view.ActiveGrid().Col(), 1) << "the pay name's column";
  EXPECT_EQ(display.Shown(), "Hardware Store Pay N");

  session.settings.highlightRow = 1;
  session.view.BrailleKeyPressed({BrailleKeyKind::Up}, panel);
  EXPECT_EQ(display.Shown(), "-2250.00 Car Dealer ");
  session.view.BrailleKeyPressed({BrailleKeyKind::PanRight}, panel);
  session.view.BrailleKeyPressed({BrailleKeyKind::Route, 0}, panel);
  EXPECT_EQ(session.view.ActiveGrid().Col(), 2) << "the date's column";
  session.Press(KeyCode::F11);
  EXPECT_EQ(display.Shown(), "total balance is -10");
  session.io.services.SetSelfVoicingHook(false);
  session.Press(KeyCode::F12);
  EXPECT_EQ(display.Shown(), "total balance is -10") << "with the voice off Orca shows braille";
}

TEST_F(Navigation, AtTheEdgeTheStatusStaysAndTheKeyBeeps) {
  Open();
  session.Press(Key::Ctrl(KeyCode::End));
  session.Take();
  session.Press(KeyCode::Down);
  EXPECT_THAT(session.Take(), ElementsAre("status: ", "status: Balance is below $100.00", "beep"));
  session.Press(Key::Ctrl(KeyCode::Home));
  EXPECT_THAT(session.Take(),
              ElementsAre("status: Friday 03/01/24", "spoken: -40.00 Corner Grocer"));
  session.Press(KeyCode::Up);
  session.Press(KeyCode::Left);
  EXPECT_THAT(session.Take(), ElementsAre("status: ", "status: Friday 03/01/24", "beep",
                                          "status: ", "status: Friday 03/01/24", "beep"));
}

TEST_F(Navigation, WithTheWholeRowHighlightedTheEdgeStillBeepsAndKeepsTheStatus) {
  Open();
  session.settings.highlightRow = 1;
  session.Press(Key::Ctrl(KeyCode::Home));
  session.Take();
  session.Press(KeyCode::Up);
  EXPECT_THAT(session.Take(), ElementsAre("status: ", "status: Friday 03/01/24", "beep"));
  session.Press(Key::Ctrl(KeyCode::End));
  session.Take();
  session.Press(KeyCode::Down);
  EXPECT_THAT(session.Take(), ElementsAre("status: ", "status: Balance is below $100.00", "beep"));
  GridModel& grid = session.view.RegisterGrid();
  EXPECT_EQ(grid.ColSel(), grid.Cols() - 1);
}

TEST_F(Navigation, ExtendingASelectionIsHeard) {
  Open();
  session.Press(Key::Shift(KeyCode::Down));
  EXPECT_THAT(session.Take(), ElementsAre("status: ", "spoken: -100.00 Hardware Store"));
  session.Press(Key::Shift(KeyCode::Right));
  EXPECT_THAT(session.Take(), ElementsAre("status: ", "spoken: Hardware Store Pay Name"));
  EXPECT_EQ(session.view.GetSelectionFirst(kRegisterList), 3);
  EXPECT_EQ(session.view.GetSelectionLast(kRegisterList), 4);
  // A Shift+click moves the same end; a plain click does not extend.
  session.view.RegisterGrid().ClickCell(3, 4, true);
  EXPECT_THAT(session.Take(), ElementsAre("spoken: March rent Landlord -1200.00"));
  EXPECT_EQ(session.view.GetSelectionFirst(kRegisterList), 2);
  EXPECT_EQ(session.view.GetSelectionLast(kRegisterList), 3);
  session.view.RegisterGrid().ClickCell(5, 4, false);
  EXPECT_EQ(session.view.GetSelectionFirst(kRegisterList), 4);
  EXPECT_EQ(session.view.GetSelectionLast(kRegisterList), 4);
}

TEST_F(Navigation, SelectAllSelectsEveryRow) {
  Open();
  session.Press(Key::Ctrl(KeyCode::A));
  EXPECT_THAT(session.Take(), ElementsAre("status: Friday 03/01/24", "spoken: -40.00 Corner Grocer",
                                          "spoken: select all"));
  EXPECT_EQ(session.view.GetSelectionFirst(kRegisterList), 0);
  EXPECT_EQ(session.view.GetSelectionLast(kRegisterList), 5);
}

TEST_F(Navigation, ARestrictedViewSoundsUnclearedRowsWithoutTheBalanceWarning) {
  Open();
  ASSERT_TRUE(RestrictToCleared(session.doc, false));
  session.Take();
  session.Press(Key::Ctrl(KeyCode::Home));
  EXPECT_THAT(session.Take(), ElementsAre("status: Tuesday 03/05/24", "sound: unclear.wav",
                                          "spoken: -1200.00 Landlord"));
  EXPECT_EQ(session.RowOf(kRegisterList, 0),
            "-1200.00 | Landlord | 03/05/24 | 1002 | March rent | Housing |  | -R- | -1200.00");
}

TEST_F(Navigation, ColumnJumpsSkipHiddenColumns) {
  const auto hiddenStatus = static_cast<std::int32_t>(7u | ColumnLayout::kHiddenBit);
  session.settings.columnLayout = ColumnLayout({0, 1, 2, 3, 4, 5, 6, hiddenStatus, 8});
  Open();
  session.Press(Key::Shift(KeyCode::X));
  EXPECT_THAT(session.Take(), IsEmpty());
  session.Press(Key::Shift(KeyCode::B));
  EXPECT_THAT(session.Take(), ElementsAre("status: Tuesday 03/12/24", "spoken: 10.00 Balance"));
  EXPECT_EQ(session.view.RegisterGrid().Cols(), 8);
}

}  // namespace
}  // namespace kexa
