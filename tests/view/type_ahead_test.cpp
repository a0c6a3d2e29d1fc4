#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "support/register_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// checking.kxf with the voice off, so that the transcript shows the status messages,
// sounds and beeps; the cursor on the Amount cell of the Car Dealer.
class TypeAhead : public ::testing::Test {
 protected:
  TypeAhead() {
    session.Open("checking.kxf");
    session.Take();
  }

  // The pay names the register grid shows.
  std::vector<std::string> Shown() {
    std::vector<std::string> payees;
    GridModel& grid = session.view.RegisterGrid();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
      payees.emplace_back(grid.TextMatrix(row, 1));
    }
    return payees;
  }
  void ToColumn(KeyCode jump) {
    session.Press(Key::Shift(jump));
    session.Take();
  }

  RegisterSession session;
};

TEST_F(TypeAhead, DigitsInTheAmountColumnFindDebits) {
  session.Type("1");
  EXPECT_THAT(Shown(), ElementsAre("Landlord", "Hardware Store", "Gas Station"));
  EXPECT_THAT(session.Take(),
              ElementsAre("status: Friday 03/15/24", "status: Friday 03/15/24", "status: 1"));
  EXPECT_EQ(session.view.TypeAheadText(), "1");
  session.Type("2");
  EXPECT_THAT(Shown(), ElementsAre("Landlord"));
  EXPECT_EQ(session.view.TypeAheadText(), "12");
  EXPECT_TRUE(session.doc.IsRestricted());
  EXPECT_EQ(session.RowOf(kRegisterList, 0),
            "-1200.00 | Landlord | 03/05/24 | 1002 | March rent | Housing |  | -R- | -1200.00");
}

TEST_F(TypeAhead, APlusSignFirstFindsCredits) {
  session.Type("+");
  EXPECT_THAT(Shown(), ElementsAre("Payroll"));
  EXPECT_EQ(session.Take().back(), "status: +");
}

TEST_F(TypeAhead, ALetterNoRowContinuesWithBeepsAndKeepsTheText) {
  ToColumn(KeyCode::P);
  session.Type("C");
  EXPECT_THAT(Shown(), ElementsAre("Corner Grocer", "Car Dealer"));
  session.Take();
  session.Type("ax");
  EXPECT_THAT(Shown(), ElementsAre("Car Dealer"));
  EXPECT_THAT(session.Take(), ElementsAre("status: Tuesday 03/12/24", "status: Ca", "beep"));
  EXPECT_EQ(session.view.TypeAheadText(), "Ca");
}

TEST_F(TypeAhead, ASpaceIsTakenOnlyInsideATypedText) {
  ToColumn(KeyCode::P);
  session.Type(" ");
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
  session.Type("car ");
  EXPECT_THAT(Shown(), ElementsAre("Car Dealer"));
  EXPECT_EQ(session.view.TypeAheadText(), "car ");
}

TEST_F(TypeAhead, TheDateAndBalanceColumnsAlwaysBeep) {
  ToColumn(KeyCode::D);
  session.Type("0");
  ToColumn(KeyCode::B);
  session.Type("1");
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
  EXPECT_EQ(Shown().size(), 6u);
  EXPECT_FALSE(session.doc.IsRestricted());
}

TEST_F(TypeAhead, LettersInTheStatusColumnAreRestrictions) {
  ToColumn(KeyCode::X);
  session.Type("X");
  EXPECT_THAT(Shown(), ElementsAre("Corner Grocer", "Payroll", "Gas Station"));
  EXPECT_EQ(session.view.TypeAheadText(), "");
  EXPECT_THAT(session.Take(),
              ElementsAre("status: Wednesday 03/20/24", "status: Wednesday 03/20/24"));
  // Nothing shown now is recurring, split or uncleared.
  session.Type("rsuq");
  EXPECT_THAT(session.Take(), ElementsAre("beep", "beep", "beep", "beep"));
  session.Press(KeyCode::Escape);
  session.Type("r");
  EXPECT_THAT(Shown(), ElementsAre("Landlord"));
}

TEST_F(TypeAhead, HInTheStatusColumnHidesTheSelection) {
  ToColumn(KeyCode::X);
  session.Press(Key::Shift(KeyCode::Down));
  session.Type("h");
  EXPECT_THAT(Shown(), ElementsAre("Corner Grocer", "Payroll", "Landlord", "Gas Station"));
}

TEST_F(TypeAhead, AMoveDropsTheTypedText) {
  ToColumn(KeyCode::P);
  session.Type("c");
  session.Press(KeyCode::Up);
  EXPECT_EQ(session.view.TypeAheadText(), "");
  session.Take();
  session.Type("a");
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
}

TEST_F(TypeAhead, AddModeBringsBackASecondPrefixAfterThreeSeconds) {
  ToColumn(KeyCode::P);
  session.Type("ca");
  session.Type("|co");
  EXPECT_TRUE(session.view.TypeAheadAppend());
  EXPECT_THAT(Shown(), ElementsAre("Car Dealer"));
  session.Take();
  session.Tick(59);
  EXPECT_THAT(session.Take(), IsEmpty());
  session.Tick();
  EXPECT_THAT(Shown(), ElementsAre("Corner Grocer", "Car Dealer"));
  // The refill moves the Car Dealer a row down, then the commit shows its date.
  EXPECT_THAT(session.Take(), ElementsAre("status: Tuesday 03/12/24", "status: Tuesday 03/12/24",
                                          "status: Tuesday 03/12/24"));
  EXPECT_FALSE(session.view.TypeAheadAppend());
  EXPECT_TRUE(session.doc.IsRestricted());
}

TEST_F(TypeAhead, EnterOrASecondBarAppliesAddMode) {
  ToColumn(KeyCode::C);
  session.Type("h");
  EXPECT_THAT(Shown(), ElementsAre("Landlord", "Hardware Store"));
  session.Type("\\a");
  session.Press(KeyCode::Enter);
  EXPECT_THAT(Shown(), ElementsAre("Landlord", "Car Dealer", "Hardware Store", "Gas Station"));
  EXPECT_THAT(session.commands.calls, IsEmpty());
  // The second bar applies "f" (Food); Enter applies "i" (Income), the last one hidden.
  session.Type("|f|i");
  EXPECT_EQ(Shown().size(), 5u);
  EXPECT_TRUE(session.doc.IsRestricted());
  session.Take();
  session.Press(KeyCode::Enter);
  EXPECT_THAT(session.Take(), ElementsAre("status: Friday 03/15/24", "status: Friday 03/15/24",
                                          "status: Friday 03/15/24"));
  EXPECT_EQ(Shown().size(), 6u);
  EXPECT_FALSE(session.doc.IsRestricted());
}

TEST_F(TypeAhead, AddModeRefusesTheDateColumnAndTextsThatFindNothing) {
  ToColumn(KeyCode::P);
  session.Type("ca|zz");
  session.Press(KeyCode::Enter);
  EXPECT_THAT(session.Take(),
              ElementsAre("status: Tuesday 03/12/24", "status: Tuesday 03/12/24", "status: c",
                          "status: Tuesday 03/12/24", "status: ca", "status: z", "status: zz",
                          "beep", "status: Tuesday 03/12/24"));
  ToColumn(KeyCode::D);
  session.Type("|0");
  session.Press(KeyCode::Enter);
  EXPECT_THAT(session.Take(), ElementsAre("status: 0", "beep", "status: Tuesday 03/12/24"));
}

TEST_F(TypeAhead, ByColumnMatchesKeepsTheRowsOfTheCurrentCell) {
  ToColumn(KeyCode::C);
  session.Press(Key::Ctrl(KeyCode::F3));
  EXPECT_THAT(Shown(), ElementsAre("Car Dealer", "Gas Station"));
  ToColumn(KeyCode::X);
  session.Press(Key::Ctrl(KeyCode::F3));
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
  session.Type("|");
  ToColumn(KeyCode::P);
  session.Type("|");
  session.Press(Key::Ctrl(KeyCode::F3));
  EXPECT_THAT(Shown(), ElementsAre("Car Dealer", "Gas Station"));
}

// By Column Matches keeps the cells equal to the current one, not those that begin with it.
TEST(ColumnMatches, KeepOnlyTheEqualCellsInAnyLetterCase) {
  RegisterSession session;
  std::string text = "{\n#ver 1.1\n}\n";
  for (const char* payee : {"Grocer Outlet", "grocer", "Grocer", "Grocers"}) {
    text += "ZBT 0\nD03/12/24\nT-1.00\nP" + std::string(payee) + "\n^\n";
  }
  ASSERT_TRUE(session.OpenText("grocers.kxf", text));
  session.Press(Key::Shift(KeyCode::P));
  session.Press(KeyCode::Down, 2);
  ASSERT_EQ(session.view.RegisterGrid().TextMatrix(session.view.RegisterGrid().Row(), 1), "Grocer");
  session.Press(Key::Ctrl(KeyCode::F3));
  GridModel& grid = session.view.RegisterGrid();
  std::vector<std::string> shown;
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
    shown.emplace_back(grid.TextMatrix(row, 1));
  }
  EXPECT_THAT(shown, ElementsAre("grocer", "Grocer"));
}

}  // namespace
}  // namespace kexa
