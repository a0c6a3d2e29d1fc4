#include "interchange/csv_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "interchange/csv_reader.h"
#include "interchange/same_values.h"
#include "support/test_clock.h"
#include "values/calendar.h"
#include "values/date_value.h"

namespace kexa {
namespace {

Transaction Make(double amount, std::string payee, std::int64_t date) {
  Transaction t;
  t.amount = MoneyOf(amount);
  t.payee = std::move(payee);
  t.date = static_cast<DateValue>(date);
  return t;
}

class CsvWriterTest : public testing::Test {
 protected:
  kexa::test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
};

TEST_F(CsvWriterTest, WritesTheHeaderAndOneLinePerTransaction) {
  std::vector<Transaction> list;
  list.push_back(Make(-12.346, "Grocer", SecondsOfDate(2004, 1, 5)));
  list[0].item = "1001";
  list[0].category = "Food";
  list[0].subcategory = "Groceries";
  list.push_back(Make(250, "", SecondsOfDate(2004, 1, 6)));
  list[1].memo = "pay";
  list[1].SetCleared(true);
  Transaction split = Make(-100, "Store", SecondsOfDate(2004, 1, 7));
  split.category = "Mixed";
  split.AddSplitItem({"", -60_money, "Food", ""});
  split.AddSplitItem({"", -40_money, "Home", ""});
  list.push_back(split);

  EXPECT_EQ(CsvText(list, calendar),
            "Amount,Pay Name,Date,Item,Memo,Category,Subcategory,Status\r\n"
            "-12.35,\"Grocer\",01/05/04,\"1001\",,\"Food\",\"Groceries\",\r\n"
            "250.00,\"\",01/06/04,,\"pay\",,,X\r\n"
            "-100.00,\"Store\",01/07/04,,,\"Mixed\",,\r\n");
}

TEST_F(CsvWriterTest, DoublesQuotesAndKeepsLineBreaksOut) {
  std::vector<Transaction> list{Make(1, "Joe \"Pipes\" Inc", SecondsOfDate(2004, 1, 5))};
  list[0].memo = "two\r\nlines";
  EXPECT_EQ(CsvText(list, calendar).substr(60),
            "1.00,\"Joe \"\"Pipes\"\" Inc\",01/05/04,,\"two  lines\",,,\r\n");
}

TEST_F(CsvWriterTest, AnExportedListReadsBack) {
  std::vector<Transaction> list;
  const char* payees[] = {"Plain", "\"Quoted\"", "Ends \"here\"", "Comma, inside", " blank "};
  for (int i = 0; i < 5; ++i) {
    Transaction t = Make(i % 2 ? -1.5 * i : 2.25 * i, payees[i], SecondsOfDate(2004, 2, 1 + i));
    t.item = i % 2 ? "ATM" : "";
    t.memo = "memo \"" + std::to_string(i) + "\"";
    t.category = i % 3 ? "Cat,a" : "";
    t.subcategory = i % 3 == 1 ? "Sub" : "";
    t.SetCleared(i % 2 == 0);
    list.push_back(t);
  }
  auto read = ReadCsvTransactions(CsvFileText(CsvText(list, calendar)), calendar);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSameValues((*read)[i], list[i]);
    EXPECT_EQ((*read)[i].item, list[i].item);
  }
}

}  // namespace
}  // namespace kexa
