#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "interchange/bank_amount.h"
#include "interchange/bank_csv_reader.h"
#include "interchange/bank_date.h"
#include "interchange/bank_import_review.h"
#include "interchange/csv_reader.h"
#include "support/test_clock.h"
#include "values/calendar.h"
#include "values/date_value.h"

namespace kexa {
namespace {

const Calendar& UsCalendar() {
  static const test::FixedClock clock;
  static const Calendar calendar(clock, "%m/%d/%y");
  return calendar;
}

std::string IsoDate(DateValue value) {
  if (value.IsNone()) return "none";
  CivilDate date = CivilOfDate(value);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

struct LayoutCase {
  const char* name;
  std::string bytes;
  DateOrder usual;
  std::size_t count;
  long long totalCents;
  std::vector<std::string> dates;  // of each transaction, in file order
  std::vector<std::string> payNames;
  std::size_t skipped;
};

class BankCsvLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(BankCsvLayoutTest, GivesTheTransactions) {
  const LayoutCase& c = GetParam();
  std::string text = CsvFileText(c.bytes);
  ASSERT_FALSE(ReadCsvTransactions(text, UsCalendar()).has_value()) << "read as our own export";
  BankCsvLayout layout = FindBankCsvLayout(text, c.usual);
  ASSERT_TRUE(layout.Readable());
  BankCsvRead read = ReadBankCsv(text, layout);
  EXPECT_EQ(read.transactions.size(), c.count);
  Money total;
  std::vector<std::string> dates, payNames;
  for (const Transaction& t : read.transactions) {
    total += t.amount;
    dates.push_back(IsoDate(t.date));
    payNames.push_back(t.payee);
  }
  EXPECT_EQ(total.InCents(), c.totalCents);
  EXPECT_EQ(dates, c.dates);
  EXPECT_EQ(payNames, c.payNames);
  EXPECT_EQ(read.skipped, c.skipped);
}

INSTANTIATE_TEST_SUITE_P(
    Banks, BankCsvLayoutTest,
    testing::Values(LayoutCase{"UsDollars",
                               "Date,Description,Amount\n"
                               "11/04/2009,Coffee Shop,-$12.01\n"
                               "11/05/2009,\"Payroll, Inc\",\"$1,250.00\"\n",
                               DateOrder::MonthDayYear,
                               2,
                               123799,
                               {"2009-11-04", "2009-11-05"},
                               {"Coffee Shop", "Payroll, Inc"},
                               0},
                    LayoutCase{"UkDetailLinesPaidOutPaidIn",
                               "Account Name:,Mr J Smith\nAccount Number:,12345678\n\n"
                               "Date,Type,Description,Paid out,Paid in,Balance\n"
                               "03/02/2021,DD,Gas Board,45.10,,954.90\n"
                               "25/02/2021,BGC,Salary,,2000.00,2954.90\n",
                               DateOrder::MonthDayYear,
                               2,
                               195490,
                               {"2021-02-03", "2021-02-25"},
                               {"Gas Board", "Salary"},
                               0},
                    LayoutCase{"FrenchSemicolonsWindows1252",
                               "Compte courant;FR76 1234\n"
                               "Date;Libell\xE9;D\xE9"
                               "bit;Cr\xE9"
                               "dit\n"
                               "05/03/2022;Caf\xE9 du coin;3,50;\n"
                               "07/03/2022;Virement re\xE7u;;1 234,56\n"
                               "Solde final;;;1231,06\n",
                               DateOrder::DayMonthYear,
                               2,
                               123106,
                               {"2022-03-05", "2022-03-07"},
                               {"Caf\xC3\xA9 du coin", "Virement re\xC3\xA7u"},
                               0},
                    LayoutCase{
                        "GermanBomValueDate",
                        "\xEF\xBB\xBF"
                        "Buchungstag;Valutadatum;Buchungstext;Verwendungszweck;Betrag;Saldo\n"
                        "10.10.2017;11.10.2017;Miete;Oktober;-1.234,50;100,00\n"
                        "30.10.2017;30.10.2017;Gehalt;Lohn;2.500,00;2.600,00\n",
                        DateOrder::MonthDayYear,
                        2,
                        126550,
                        {"2017-10-10", "2017-10-30"},
                        {"Miete", "Gehalt"},
                        0},
                    LayoutCase{"SwissApostrophes",
                               "Datum;Text;Betrag CHF\n"
                               "01.02.2020;Migros;-1'234.50\n"
                               "02.02.2020;Lohn;5'000.00\n",
                               DateOrder::DayMonthYear,
                               2,
                               376550,
                               {"2020-02-01", "2020-02-02"},
                               {"Migros", "Lohn"},
                               0},
                    LayoutCase{"SpanishTabsAmbiguousDates",
                               "Fecha\tConcepto\tImporte\tSaldo\n"
                               "04/11/2009\tSupermercado\t-20,00\t80,00\n"
                               "05/11/2009\tN\xC3\xB3mina\t100,00\t180,00\n",
                               DateOrder::DayMonthYear,
                               2,
                               8000,
                               {"2009-11-04", "2009-11-05"},
                               {"Supermercado", "N\xC3\xB3mina"},
                               0},
                    LayoutCase{"MonthNamesAndParentheses",
                               "Transaction Date,Payee,Amount\n"
                               "04 Nov 2009,Book Shop,(12.50)\n"
                               "\"Dec 1, 2009\",Refund,12.00\n",
                               DateOrder::DayMonthYear,
                               2,
                               -50,
                               {"2009-11-04", "2009-12-01"},
                               {"Book Shop", "Refund"},
                               0},
                    LayoutCase{"SignedDollarsYearFirst",
                               "Posted,Merchant,Amount\n"
                               "2012/3/22,Gas Station,- $12.01\n"
                               "2012/3/5,Payment Thank You,+ $73.01\n",
                               DateOrder::DayMonthYear,
                               2,
                               6100,
                               {"2012-03-22", "2012-03-05"},
                               {"Gas Station", "Payment Thank You"},
                               0},
                    LayoutCase{"IsoDateTimesWithTypeColumn",
                               "date,description,amount,dr/cr\n"
                               "2017-10-10T09:30:00,Rent,500.00,DR\n"
                               "2017-10-11 12:00,Wages,800.00,CR\n",
                               DateOrder::MonthDayYear,
                               2,
                               30000,
                               {"2017-10-10", "2017-10-11"},
                               {"Rent", "Wages"},
                               0},
                    LayoutCase{"TrailingMinusAndCrDr",
                               "Date,Narrative,Amount\n"
                               "13/01/2019,Shop,12.50-\n"
                               "14/01/2019,Transfer in,100.00 CR\n"
                               "15/01/2019,Fee,2.00 DR\n",
                               DateOrder::MonthDayYear,
                               3,
                               8550,
                               {"2019-01-13", "2019-01-14", "2019-01-15"},
                               {"Shop", "Transfer in", "Fee"},
                               0},
                    LayoutCase{"CheckNumbersWithdrawalsDeposits",
                               "Date,Check Number,Description,Withdrawal,Deposit\n"
                               "1/2/2023,1041,Landlord,850.00,\n"
                               "1/3/2023,,ATM Deposit,,200.00\n",
                               DateOrder::MonthDayYear,
                               2,
                               -65000,
                               {"2023-01-02", "2023-01-03"},
                               {"Landlord", "ATM Deposit"},
                               0},
                    LayoutCase{"BadRowsCountedTotalsAfterNot",
                               "Date,Description,Amount\n"
                               "02/01/2023,Lunch,-9.00\n"
                               "not a date,Broken,-1.00\n"
                               "02/03/2023,Dinner,-21.00\n"
                               "Total,,-31.00\n"
                               "This statement is provided for information only.\n",
                               DateOrder::MonthDayYear,
                               2,
                               -3000,
                               {"2023-02-01", "2023-02-03"},
                               {"Lunch", "Dinner"},
                               1},
                    LayoutCase{"DayOverTwelveDecidesAgainstUsual",
                               "Date;Remark;Amount\n"
                               "01/02/2024;A;1,00\n"
                               "20/02/2024;B;2,00\n",
                               DateOrder::MonthDayYear,
                               2,
                               300,
                               {"2024-02-01", "2024-02-20"},
                               {"A", "B"},
                               0}),
    [](const testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

struct AmountCase {
  const char* text;
  std::optional<double> amount;
};

TEST(BankAmountTest, ReadsEveryUsualForm) {
  const AmountCase cases[] = {{"12.50", 12.50},
                              {"-12.50", -12.50},
                              {"1,234.50", 1234.50},
                              {"1.234,50", 1234.50},
                              {"1'234.50", 1234.50},
                              {"1 234,50", 1234.50},
                              {"1\xC2\xA0"
                               "234,50",
                               1234.50},
                              {"$12.01", 12.01},
                              {"-$12.01", -12.01},
                              {"+ $73.01", 73.01},
                              {"- $12.01", -12.01},
                              {"(12.50)", -12.50},
                              {"12.50-", -12.50},
                              {"12.50 CR", 12.50},
                              {"12.50 DR", -12.50},
                              {"12,5", 12.50},
                              {"1,234", 1234.0},
                              {"1.234.567,89", 1234567.89},
                              {"\xE2\x82\xAC 3,20", 3.20},
                              {"", std::nullopt},
                              {"Total", std::nullopt},
                              {"n/a", std::nullopt},
                              {"1-2", std::nullopt},
                              {"--5", std::nullopt},
                              {"12.3.4,5,6.7", std::nullopt}};
  for (const AmountCase& c : cases) {
    std::optional<double> amount = ReadBankAmount(c.text);
    ASSERT_EQ(amount.has_value(), c.amount.has_value()) << c.text;
    if (amount) {
      EXPECT_DOUBLE_EQ(*amount, *c.amount) << c.text;
    }
  }
}

struct DateCase {
  const char* text;
  DateOrder order;
  const char* date;
};

TEST(BankDateTest, ReadsInTheOrder) {
  const DateCase cases[] = {{"04/11/2009", DateOrder::DayMonthYear, "2009-11-04"},
                            {"04/11/2009", DateOrder::MonthDayYear, "2009-04-11"},
                            {"04/11/09", DateOrder::DayMonthYear, "2009-11-04"},
                            {"2012/3/22", DateOrder::DayMonthYear, "2012-03-22"},
                            {"10.10.2017", DateOrder::DayMonthYear, "2017-10-10"},
                            {"04 Nov 2009", DateOrder::MonthDayYear, "2009-11-04"},
                            {"4-d\xC3\xA9"
                             "c.-2009",
                             DateOrder::MonthDayYear, "2009-12-04"},
                            {"3. M\xC3\xA4rz 2021", DateOrder::MonthDayYear, "2021-03-03"},
                            {"15 ene 2020", DateOrder::MonthDayYear, "2020-01-15"},
                            {"Nov 4, 2009", DateOrder::DayMonthYear, "2009-11-04"},
                            {"2017-10-10T09:30:00Z", DateOrder::MonthDayYear, "2017-10-10"},
                            {"31/02/2020", DateOrder::DayMonthYear, "none"},
                            {"13/13/2020", DateOrder::DayMonthYear, "none"},
                            {"01/01/1969", DateOrder::DayMonthYear, "none"},
                            {"Total", DateOrder::DayMonthYear, "none"},
                            {"12/05", DateOrder::DayMonthYear, "none"},
                            {"20091104", DateOrder::DayMonthYear, "none"}};
  for (const DateCase& c : cases) {
    EXPECT_EQ(IsoDate(ReadBankDate(c.text, c.order)), c.date) << c.text;
  }
}

TEST(BankDateTest, TheWholeColumnDecidesTheOrder) {
  std::vector<std::string_view> ambiguous = {"01/02/2024", "03/04/2024"};
  std::vector<std::string_view> dayLate = {"01/02/2024", "03/04/2024", "02/13/2024"};
  std::vector<std::string_view> yearFirst = {"2024/01/02", "2024/01/03"};
  EXPECT_EQ(FindDateOrder(ambiguous, DateOrder::DayMonthYear), DateOrder::DayMonthYear);
  EXPECT_EQ(FindDateOrder(ambiguous, DateOrder::MonthDayYear), DateOrder::MonthDayYear);
  EXPECT_EQ(FindDateOrder(dayLate, DateOrder::DayMonthYear), DateOrder::MonthDayYear);
  EXPECT_EQ(FindDateOrder(yearFirst, DateOrder::MonthDayYear), DateOrder::YearMonthDay);
}

TEST(BankCsvLayoutTest, ColumnRolesFromTheirNames) {
  std::string text = CsvFileText(
      "Booking date,Value date,Payee,Memo,Debit,Credit,Cheque,Transaction Type,Balance,Ref ID\n"
      "01/02/2024,01/02/2024,A,B,1,,,DR,5,7\n");
  BankCsvLayout layout = FindBankCsvLayout(text, DateOrder::MonthDayYear);
  using R = BankColumnRole;
  EXPECT_EQ(layout.roles,
            (std::vector<R>{R::Date, R::ValueDate, R::PayName, R::Memo, R::Debit, R::Credit,
                            R::CheckNumber, R::DebitCreditType, R::Balance, R::Ignored}));
}

TEST(BankCsvLayoutTest, ChosenRolesOrderAndChargesAreRead) {
  std::string text = "Date,Shop,Note,Sum\n02/03/2024,Bakery,Rolls,4.50\n";
  BankCsvLayout layout = FindBankCsvLayout(text, DateOrder::MonthDayYear);
  ASSERT_FALSE(layout.Readable());
  layout.roles = {BankColumnRole::Date, BankColumnRole::PayName, BankColumnRole::Memo,
                  BankColumnRole::Amount};
  layout.dateOrder = DateOrder::DayMonthYear;
  layout.charges = true;
  BankCsvRead read = ReadBankCsv(text, layout);
  ASSERT_EQ(read.transactions.size(), 1u);
  EXPECT_EQ(IsoDate(read.transactions[0].date), "2024-03-02");
  EXPECT_EQ(read.transactions[0].amount, -4.50_money);
  EXPECT_EQ(read.transactions[0].memo, "Rolls");
}

TEST(BankCsvLayoutTest, NoDateOrAmountNamesTheColumnsFound) {
  std::string text = "Name;City;Phone\nAnn;Oslo;123\n";
  BankCsvLayout layout = FindBankCsvLayout(text, DateOrder::MonthDayYear);
  EXPECT_FALSE(layout.Readable());
  EXPECT_EQ(NoDateOrAmountMessage(layout.names),
            "No column of this file can be a date or an amount. Its columns are: Name, City, "
            "Phone.");
  EXPECT_TRUE(ReadBankCsv(text, layout).transactions.empty());
}

}  // namespace
}  // namespace kexa
