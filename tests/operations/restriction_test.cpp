#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/hide_selection.h"
#include "operations/restrict_by_status.h"
#include "operations/shown_flags.h"
#include "support/register_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

// The pay names of the register grid's rows.
std::vector<std::string> Shown(RegisterSession& session) {
  std::vector<std::string> payees;
  const int payName = 1;
  GridModel& grid = session.view.RegisterGrid();
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
    payees.emplace_back(grid.TextMatrix(row, payName));
  }
  return payees;
}

class Restriction : public ::testing::Test {
 protected:
  Restriction() { session.Open("checking.kxf"); }
  RegisterSession session;
  CKXDoc& doc = session.doc;
};

TEST_F(Restriction, ToClearedShowsThemWithBalancesFromZero) {
  ASSERT_TRUE(RestrictToCleared(doc, true));
  EXPECT_TRUE(doc.IsRestricted());
  EXPECT_THAT(Shown(session), ElementsAre("Corner Grocer", "Payroll", "Gas Station"));
  EXPECT_EQ(session.RowOf(kRegisterList, 2),
            "-15.25 | Gas Station | 03/20/24 |  |  | Auto | Fuel | X-- | 2444.75");
  // Nothing shown is uncleared now: the next restriction does nothing.
  EXPECT_FALSE(RestrictToCleared(doc, false));
  EXPECT_EQ(Shown(session).size(), 3u);
}

TEST_F(Restriction, EachOnlyNarrowsWhatIsShown) {
  ASSERT_TRUE(RestrictToRecurring(doc));
  EXPECT_THAT(Shown(session), ElementsAre("Landlord"));
  EXPECT_FALSE(RestrictToSplit(doc));
  EXPECT_FALSE(RestrictToCleared(doc, true));
  ASSERT_TRUE(RestrictToCleared(doc, false));
  EXPECT_THAT(Shown(session), ElementsAre("Landlord"));
  ShowAll(doc);
  EXPECT_FALSE(doc.IsRestricted());
  EXPECT_EQ(doc.At(0, kRegisterList).shown, 1);
}

TEST_F(Restriction, ToSplitKeepsTheSplitTransaction) {
  ASSERT_TRUE(RestrictToSplit(doc));
  EXPECT_THAT(Shown(session), ElementsAre("Hardware Store"));
}

TEST_F(Restriction, HideSelectionHidesTheSelectedRows) {
  session.view.SelectRange(kRegisterList, 2, 1);
  ASSERT_TRUE(HideSelection(doc));
  EXPECT_THAT(Shown(session),
              ElementsAre("Corner Grocer", "Car Dealer", "Hardware Store", "Gas Station"));
  EXPECT_TRUE(doc.IsRestricted());
}

TEST_F(Restriction, HideSelectionDoesNothingOnTheLastRow) {
  ASSERT_TRUE(RestrictToRecurring(doc));
  EXPECT_FALSE(HideSelection(doc));
  EXPECT_THAT(Shown(session), ElementsAre("Landlord"));
}

}  // namespace
}  // namespace kexa
