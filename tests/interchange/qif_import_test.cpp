#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/import_selection.h"
#include "model/qif_file.h"
#include "support/test_clock.h"
#include "values/calendar.h"
#include "values/date_value.h"

namespace kexa {
namespace {

class QifImportTest : public testing::Test {
 protected:
  ImportSelection Import(std::string_view text, ListKind target) {
    QifFile file(calendar);
    EXPECT_TRUE(file.LoadText(text).ok);
    return SelectImports(std::move(file.transactions), kFirstImport, 100, target);
  }

  static constexpr DateValue kFirstImport{315532800};  // 1 January 1980
  kexa::test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
};

TEST_F(QifImportTest, ACreditCardFileImportsLikeABankFileWithItsSigns) {
  ImportSelection selection = Import(
      "!Type:CCard\n"
      "D3/2'04\nT-45.10\nC*\nPFuel Stop\nLCar:Fuel\n^\n"
      "D3/4'04\nT20.00\nPRefund\n^\n",
      kBankList);
  ASSERT_EQ(selection.taken.size(), 2u);
  EXPECT_EQ(selection.taken[0].amount, -45.10_money);
  EXPECT_TRUE(selection.taken[0].IsCleared());
  EXPECT_EQ(selection.taken[0].subcategory, "Fuel");
  EXPECT_EQ(selection.taken[1].amount, 20.0_money);
  EXPECT_EQ(selection.taken[1].bank, 1);
  EXPECT_EQ(selection.nextImport, static_cast<DateValue>(SecondsOfDate(2004, 3, 5)));
}

TEST_F(QifImportTest, KeepsCarriageReturnsOutOfTheTexts) {
  // Line ends are judged by the first 512 characters, so a later lone CR stays in a line.
  std::string text = "!Type:Bank\n" + std::string(520, ' ') + "\n" +
                     "D3/2/04\nT-1\nPAc\rme\nMMemo\r1\nSFood\rStuff\n$-0.5\nSHome\n$-0.5\n^\n";
  ImportSelection selection = Import(text, kRegisterList);
  ASSERT_EQ(selection.taken.size(), 1u);
  const Transaction& t = selection.taken[0];
  EXPECT_EQ(t.payee, "Ac me");
  EXPECT_EQ(t.memo, "Memo 1");
  ASSERT_TRUE(t.HasSplits());
  EXPECT_EQ(t.Splits()->items[0].category, "Food Stuff");
}

}  // namespace
}  // namespace kexa
