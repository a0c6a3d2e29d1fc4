#include "interchange/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/csv_fields.h"
#include "interchange/csv_header.h"
#include "interchange/csv_row.h"
#include "support/test_clock.h"
#include "values/calendar.h"
#include "values/date_value.h"

namespace kexa {
namespace {

struct FieldCase {
  const char* line;
  std::vector<std::string> fields;
};

class CsvLineTest : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvLineTest, SplitsIntoFields) {
  std::string line = GetParam().line;
  std::vector<std::string_view> fields{"left over"};
  SplitCsvLine(line, fields);
  EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), GetParam().fields)
      << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CsvLineTest,
    testing::Values(FieldCase{"a,b,c", {"a", "b", "c"}}, FieldCase{"", {}},
                    FieldCase{"a,,c", {"a", "", "c"}},
                    // A comma at the end starts no empty field.
                    FieldCase{"a,b,", {"a", "b"}}, FieldCase{",", {""}},
                    // Blanks go at both ends, then the quotes.
                    FieldCase{" \t-12.50 , \" Acme \" ,x", {"-12.50", " Acme ", "x"}},
                    FieldCase{"\"Smith, John\",5", {"Smith, John", "5"}},
                    // A line that ends inside quotes loses its last field.
                    FieldCase{"1,\"open", {"1"}}, FieldCase{"1,\"a,b", {"1"}},
                    // Doubled quotes inside a quoted field are one quote each.
                    FieldCase{"\"Joe \"\"Pipes\"\" Inc\",2", {"Joe \"Pipes\" Inc", "2"}},
                    FieldCase{"\"Said \"\"hi\"\"\"", {"Said \"hi\""}},
                    FieldCase{"\"\"\"\"", {"\""}}, FieldCase{"\"\"", {""}},
                    // Quotes that end an unquoted field are dropped.
                    FieldCase{"abc\"\",d", {"abc", "d"}}));

struct HeaderCase {
  const char* name;
  std::string text;
  bool found;
  std::vector<std::optional<ColumnId>> columns;
  std::string data;
};

class CsvHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(CsvHeaderTest, FindsTheHeaderLine) {
  const HeaderCase& c = GetParam();
  std::optional<CsvHeader> header = FindCsvHeader(c.text);
  ASSERT_EQ(header.has_value(), c.found);
  if (!header) return;
  EXPECT_EQ(header->columns, c.columns);
  EXPECT_EQ(header->data, c.data);
}

constexpr auto kAmount = ColumnId::Amount;
constexpr auto kPayName = ColumnId::PayName;
constexpr auto kDate = ColumnId::Date;

INSTANTIATE_TEST_SUITE_P(
    Headers, CsvHeaderTest,
    testing::Values(
        HeaderCase{"ExportedOrder",
                   "Amount,Pay Name,Date,Item,Memo,Category,Subcategory,Status\n1\n",
                   true,
                   {kAmount, kPayName, kDate, ColumnId::Item, ColumnId::Memo, ColumnId::Category,
                    ColumnId::Subcategory, ColumnId::Status},
                   "1\n"},
        HeaderCase{"OtherOrderCaseQuotesAndExtraColumns",
                   "\"DATE\",balance,\"pay name\",Reference,AMOUNT\nrow\n",
                   true,
                   {kDate, std::nullopt, kPayName, std::nullopt, kAmount},
                   "row\n"},
        HeaderCase{"JunkLinesBeforeIt",
                   "\nBank of Somewhere\nStatement \"for, May\"\nDate,Amount,Pay Name\nrow",
                   true,
                   {kDate, kAmount, kPayName},
                   "row"},
        HeaderCase{"OnlyAHeaderLine", "Amount,Pay Name,Date\n", false, {}, ""},
        HeaderCase{"HeaderIsTheLastLine", "junk\nAmount,Pay Name,Date", false, {}, ""},
        HeaderCase{"MissingDate", "Amount,Pay Name,When\nrow\n", false, {}, ""},
        HeaderCase{"NamesMustBeWholeFields", "Amounts,Pay Name,Date\nrow\n", false, {}, ""},
        HeaderCase{
            "FirstLineWithACommaDecides", "Total,Sum\nAmount,Pay Name,Date\nrow\n", false, {}, ""},
        HeaderCase{"NoCommaInTheFirst2048Characters",
                   std::string(2100, 'x') + "\nAmount,Pay Name,Date\nrow\n",
                   false,
                   {},
                   ""},
        HeaderCase{"HeaderCutAt2048Characters",
                   std::string(2030, 'x') + "\nAmount,Pay Name,Date\nrow\n",
                   false,
                   {},
                   ""}),
    [](const auto& param) { return std::string(param.param.name); });

class CsvRowTest : public testing::Test {
 protected:
  CsvRow Read(std::vector<std::string_view> fields) const {
    std::vector<std::optional<ColumnId>> columns{kAmount,
                                                 kPayName,
                                                 kDate,
                                                 ColumnId::Item,
                                                 ColumnId::Memo,
                                                 ColumnId::Category,
                                                 ColumnId::Subcategory,
                                                 ColumnId::Status};
    return ReadCsvRow(fields, columns, calendar);
  }

  kexa::test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
};

TEST_F(CsvRowTest, FillsEveryColumn) {
  CsvRow row = Read({"-12.34", "Grocer", "01/05/04", "1001", "weekly", "Food", "Groceries", "X"});
  ASSERT_TRUE(row.Complete());
  const Transaction& t = row.transaction;
  EXPECT_EQ(t.amount, -12.34_money);
  EXPECT_EQ(t.payee, "Grocer");
  EXPECT_EQ(t.date.Seconds(), SecondsOfDate(2004, 1, 5));
  EXPECT_EQ(t.item, "1001");
  EXPECT_EQ(t.memo, "weekly");
  EXPECT_EQ(t.category, "Food");
  EXPECT_EQ(t.subcategory, "Groceries");
  EXPECT_EQ(t.StatusText(), "X--");
}

TEST_F(CsvRowTest, CutsTextsToWhatATransactionHolds) {
  std::string payee = std::string(60, 'p') + "äöüß";
  std::string item(30, 'i'), memo(80, 'm'), category(40, 'c'), subcategory(32, 's');
  CsvRow row = Read({"1", payee, "1/5/04", item, memo, category, subcategory});
  EXPECT_EQ(row.transaction.payee, std::string(60, 'p') + "äöü");
  EXPECT_EQ(row.transaction.item, std::string(23, 'i'));
  EXPECT_EQ(row.transaction.memo, std::string(79, 'm'));
  EXPECT_EQ(row.transaction.category, std::string(31, 'c'));
  EXPECT_EQ(row.transaction.subcategory, std::string(31, 's'));
}

TEST_F(CsvRowTest, FieldsBeyondTheHeaderAreIgnored) {
  CsvRow row = ReadCsvRow(std::vector<std::string_view>{"5", "Acme", "1/5/04", "X"},
                          std::vector<std::optional<ColumnId>>{kAmount, kPayName, kDate}, calendar);
  EXPECT_TRUE(row.Complete());
  EXPECT_FALSE(row.transaction.IsCleared());
}

struct PresenceCase {
  std::vector<std::string_view> fields;
  bool complete;
};

class CsvRowPresenceTest : public CsvRowTest, public testing::WithParamInterface<PresenceCase> {};

TEST_P(CsvRowPresenceTest, NeedsAmountPayNameAndDate) {
  EXPECT_EQ(Read(GetParam().fields).Complete(), GetParam().complete);
}

INSTANTIATE_TEST_SUITE_P(Rows, CsvRowPresenceTest,
                         testing::Values(PresenceCase{{"1", "Acme", "1/5/04"}, true},
                                         PresenceCase{{"", "Acme", "1/5/04"}, false},
                                         PresenceCase{{"1", "", "1/5/04"}, false},
                                         PresenceCase{{"1", "Acme", ""}, false},
                                         PresenceCase{{"1", "Acme", "13/45/04"}, false},
                                         PresenceCase{{"Total", "Acme", "1/5/04"}, false},
                                         PresenceCase{{"n/a", "Acme", "1/5/04"}, false},
                                         PresenceCase{{"-$", "Acme", "1/5/04"}, false},
                                         PresenceCase{{"1", "Acme"}, false}));

struct AmountCase {
  const char* text;
  double amount;
};

class CsvAmountTest : public testing::TestWithParam<AmountCase> {};

TEST_P(CsvAmountTest, ReadsTheAmount) {
  Money amount = 99.00_money;
  ASSERT_TRUE(ReadCsvAmount(GetParam().text, amount)) << GetParam().text;
  EXPECT_EQ(amount, MoneyOf(GetParam().amount)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Amounts, CsvAmountTest,
                         testing::Values(AmountCase{"12.50", 12.5}, AmountCase{"$12.50", 12.5},
                                         AmountCase{"-$12.50", -12.5}, AmountCase{"$-12.50", -12.5},
                                         AmountCase{"1,234.50", 1234.5}, AmountCase{"-.5", -0.5},
                                         AmountCase{"0", 0.0}));

class CsvReaderTest : public testing::Test {
 protected:
  std::vector<Transaction> Read(std::string bytes) const {
    auto read = ReadCsvTransactions(CsvFileText(std::move(bytes)), calendar);
    EXPECT_TRUE(read.has_value());
    return read.value_or(std::vector<Transaction>());
  }

  kexa::test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
};

TEST_F(CsvReaderTest, ReadsTheCompleteLinesInFileOrder) {
  auto read = Read(
      "Date,Pay Name,Amount\r\n"
      "01/07/04,Later,-3\r\n"
      "\r\n"
      "01/05/04,,-4\r\n"
      "Total,,-7\r\n"
      "01/05/04,Earlier,2\r\n");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].payee, "Later");
  EXPECT_EQ(read[1].payee, "Earlier");
  EXPECT_EQ(read[1].amount, 2.0_money);
}

TEST_F(CsvReaderTest, AcceptsEveryKindOfLineEnd) {
  for (const char* end : {"\n", "\r\n", "\r"}) {
    std::string text =
        std::string("Amount,Pay Name,Date") + end + "1,A,1/5/04" + end + "2,B,1/6/04" + end;
    EXPECT_EQ(Read(text).size(), 2u) << testing::PrintToString(end);
  }
}

TEST_F(CsvReaderTest, ReadsUtf8WithAByteOrderMarkAndWindows1252) {
  EXPECT_EQ(Read("\xEF\xBB\xBF"
                 "Amount,Pay Name,Date\n1,Caf\xC3\xA9,1/5/04\n")
                .at(0)
                .payee,
            "Café");
  EXPECT_EQ(Read("Amount,Pay Name,Date\n1,Caf\xE9 \x80,1/5/04\n").at(0).payee, "Café €");
}

// Long enough to be read in several parts, with lines to leave out throughout and a last
// line cut short.
TEST_F(CsvReaderTest, ALongTextReadsAsOneLineAfterAnother) {
  std::string text = "Date,Pay Name,Amount,Memo\n";
  std::vector<std::string> payees;
  for (int i = 0; i < 6000; ++i) {
    const std::string payee = "Payee " + std::to_string(i);
    const bool complete = i % 701 != 0;
    text += "01/" + std::to_string(10 + i / 500) + "/24," + payee + "," +
            (complete ? "-1.25" : "") + ",A memo long enough to need its own storage\n";
    if (complete) payees.push_back(payee);
  }
  text += "02/01/24,Cut,-1";
  const std::optional<CsvStatement> read = ReadCsvStatement(CsvFileText(text), calendar);
  ASSERT_TRUE(read);
  std::vector<std::string> readPayees;
  for (const Transaction& t : read->transactions) readPayees.push_back(t.payee);
  EXPECT_EQ(readPayees, payees);
  ASSERT_TRUE(read->cutDate);
  EXPECT_EQ(calendar.FormatDate(*read->cutDate), "02/01/24");
}

TEST_F(CsvReaderTest, RefusesTextWithoutTheHeader) {
  for (const char* text : {"", "Amount,Pay Name,Date\r\n", "Amount,Payee,Date\r\n1,A,1/5/04\r\n",
                           "!Type:Bank\r\nD1/5/04\r\nT1\r\n^\r\n"}) {
    EXPECT_FALSE(ReadCsvTransactions(CsvFileText(text), calendar)) << text;
  }
}

}  // namespace
}  // namespace kexa
