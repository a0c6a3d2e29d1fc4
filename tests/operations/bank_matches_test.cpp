#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "operations/bank_matches.h"
#include "support/document_fixture.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BankMatches : public ::testing::Test, protected DocumentFixture {};

TEST_F(BankMatches, AreTheSameAmountUpToTenDaysBeforeTheBankDate) {
  Add(kRegisterList, 1, -40, "11 days before");
  Add(kRegisterList, 2, -40, "10 days before");
  Add(kRegisterList, 3, -40, "9 days before");
  Add(kRegisterList, 3, -40.01, "another amount");
  Add(kRegisterList, 12, -40, "the same day");
  Add(kRegisterList, 13, -40, "a day after");
  Add(kBankList, 12, -40);
  std::vector<int> matches{99};
  EXPECT_EQ(FindMatches(doc, 0, matches), 3);
  EXPECT_THAT(matches, ElementsAre(1, 2, 4));
}

TEST_F(BankMatches, LeaveOutClearedOnesButNotHiddenOnes) {
  Add(kRegisterList, 10, -40).SetCleared(true);
  Add(kRegisterList, 11, -40).shown = 0;
  Add(kBankList, 12, -40);
  std::vector<int> matches;
  EXPECT_EQ(FindMatches(doc, 0, matches), 1);
  EXPECT_THAT(matches, ElementsAre(1));
}

TEST_F(BankMatches, AreNoneWhileAListIsEmpty) {
  Add(kBankList, 12, -40);
  std::vector<int> matches{5};
  EXPECT_EQ(FindMatches(doc, 0, matches), 0);
  EXPECT_THAT(matches, IsEmpty());
}

TEST_F(BankMatches, RestrictingShowsOnlyThemAndSelectsTheFirst) {
  Add(kRegisterList, 1, -10);
  Add(kRegisterList, 2, -40);
  Add(kRegisterList, 3, -10);
  Add(kRegisterList, 4, -40);
  RestrictToMatches(doc, {1, 3});
  EXPECT_TRUE(doc.IsRestricted());
  EXPECT_EQ(doc.At(0, kRegisterList).shown, 0);
  EXPECT_EQ(doc.At(1, kRegisterList).shown, 1);
  EXPECT_EQ(doc.At(3, kRegisterList).balance, -80.0_money);
  EXPECT_THAT(view.updates, ElementsAre("11 (0, 1)"));
}

}  // namespace
}  // namespace kexa
