// Reading and writing single QIF records.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/qif_file.h"
#include "support/test_clock.h"
#include "values/calendar.h"
#include "values/date_value.h"

namespace kexa {
namespace {

DateValue Date(int year, int month, int day) {
  return static_cast<DateValue>(SecondsOfDate(year, month, day));
}

class QifRecordTest : public testing::Test {
 protected:
  // The record read on its own; none when the reader drops it.
  std::optional<Transaction> Read(const std::string& record) {
    Transaction t;
    if (!file.ReadRecord(record, t, std::nullopt)) return std::nullopt;
    return t;
  }
  // A record with a valid date and amount and the given lines.
  Transaction ReadWith(const std::string& lines) {
    auto t = Read("D01/05/04\nT-1.00\n" + lines);
    EXPECT_TRUE(t.has_value());
    return t ? std::move(*t) : Transaction{};
  }

  test::FixedClock clock{1718452800};  // 2024-06-15 12:00
  Calendar calendar{clock, "%m/%d/%y"};
  QifFile file{calendar};
};

TEST_F(QifRecordTest, ReadsTheFields) {
  Transaction t = ReadWith("CX\nPGrocer\nN1001\nMweekly\nLFood:Groceries\n");
  EXPECT_EQ(t.date, Date(2004, 1, 5));
  EXPECT_EQ(t.amount, -1.0_money);
  EXPECT_EQ(t.StatusText(), "X--");
  EXPECT_EQ(t.payee, "Grocer");
  EXPECT_EQ(t.item, "1001");
  EXPECT_EQ(t.memo, "weekly");
  EXPECT_EQ(t.category, "Food");
  EXPECT_EQ(t.subcategory, "Groceries");
}

struct ClearedCase {
  std::string line;
  bool cleared;
};

class QifClearedTest : public QifRecordTest, public testing::WithParamInterface<ClearedCase> {};

TEST_P(QifClearedTest, OnlyStarAndXMeanCleared) {
  EXPECT_EQ(ReadWith(GetParam().line + "\n").IsCleared(), GetParam().cleared) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Cases, QifClearedTest,
                         testing::Values(ClearedCase{"CX", true}, ClearedCase{"C*", true},
                                         ClearedCase{"C  X ", true}, ClearedCase{"Cx", false},
                                         ClearedCase{"C", false}, ClearedCase{"C ", false},
                                         ClearedCase{"CR", false}, ClearedCase{"CXX", false}));

struct TextCase {
  std::string line;
  std::string payee;
  std::string item;
  std::string memo;
};

class QifTextFieldTest : public QifRecordTest, public testing::WithParamInterface<TextCase> {};

TEST_P(QifTextFieldTest, TextsAreTrimmedAndCut) {
  Transaction t = ReadWith(GetParam().line + "\n");
  EXPECT_EQ(t.payee, GetParam().payee);
  EXPECT_EQ(t.item, GetParam().item);
  EXPECT_EQ(t.memo, GetParam().memo);
}

std::string Repeat(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QifTextFieldTest,
    testing::Values(TextCase{"P", "<no pay name>", "", ""},
                    TextCase{"P   ", "<no pay name>", "", ""},
                    TextCase{"P[Savings]", "(Savings)", "", ""},
                    TextCase{"P  Corner Store \t", "Corner Store", "", ""},
                    TextCase{"P" + Repeat("p", 70), Repeat("p", 63), "", ""},
                    TextCase{"P" + Repeat("\xE2\x82\xAC", 70), Repeat("\xE2\x82\xAC", 63), "", ""},
                    TextCase{"N" + Repeat("9", 30), "", Repeat("9", 23), ""},
                    TextCase{"N ATM ", "", "ATM", ""},
                    TextCase{"M" + Repeat("m", 90), "", "", Repeat("m", 79)},
                    TextCase{"M" + Repeat("\xC3\xBC", 90), "", "", Repeat("\xC3\xBC", 79)}));

TEST_F(QifRecordTest, SplitLinesMakeSplitItems) {
  Transaction t = ReadWith("LFood\nMweekly\nSFood:Groceries\nEbread\n$-0.60\nSHome\n$-0.40\n");
  ASSERT_TRUE(t.HasSplits());
  const SplitList& splits = *t.Splits();
  EXPECT_EQ(splits.total, -1.0_money);
  EXPECT_EQ(splits.category, "Food");
  EXPECT_EQ(splits.memo, "weekly");
  ASSERT_EQ(splits.items.size(), 2u);
  EXPECT_EQ(splits.items[0], (SplitItem{"bread", -0.60_money, "Food", "Groceries"}));
  EXPECT_EQ(splits.items[1], (SplitItem{"", -0.40_money, "Home", ""}));
  EXPECT_EQ(t.StatusText(), "--S");
}

TEST_F(QifRecordTest, SplitAmountWithoutCategoryIsIgnored) {
  EXPECT_FALSE(ReadWith("S\n$-1.00\n").HasSplits());
  EXPECT_FALSE(ReadWith("EMemo only\n$-1.00\n").HasSplits());
  // The pending category waits for an amount that can be read.
  Transaction t = ReadWith("SFood\n$none\n$-1.00\n");
  ASSERT_TRUE(t.HasSplits());
  EXPECT_EQ(t.Splits()->items[0].category, "Food");
}

struct DroppedCase {
  std::string record;
  bool kept;
};

class QifRecordKeptTest : public QifRecordTest, public testing::WithParamInterface<DroppedCase> {};

TEST_P(QifRecordKeptTest, NeedsDateAndAmount) {
  EXPECT_EQ(Read(GetParam().record).has_value(), GetParam().kept) << GetParam().record;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QifRecordKeptTest,
    testing::Values(DroppedCase{"D01/05/04\nT-1\n", true}, DroppedCase{"T-1\nPx\n", false},
                    DroppedCase{"D01/05/04\nPx\n", false}, DroppedCase{"D13/05/04\nT-1\n", false},
                    DroppedCase{"D01/01/70\nT-1\n", false}, DroppedCase{"D01/05/04\nTinf\n", false},
                    DroppedCase{"D01/05/04\nT-nan\n", false},
                    DroppedCase{"D01/05/04\nT1e999\n", false},
                    DroppedCase{"D01/05/04\nT-1\nTnone\n", false},
                    DroppedCase{"D01/05/04\nTnone\nT-1\n", true},
                    DroppedCase{"D01/05/04\nT-1\nD99/99/99\n", true}, DroppedCase{"\n", false},
                    DroppedCase{"", false}, DroppedCase{"\n\n  \n", false},
                    DroppedCase{"D01/05/04\nT-1\nAaddress\nUunused\nZBT 1\n!x\n", true}));

struct DateCase {
  std::string format;
  std::string value;
  DateValue date;  // 0: the record is dropped
};

class QifDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(QifDateTest, DatesInTheShortDateForm) {
  test::FixedClock clock{1718452800};  // 2024-06-15 12:00
  Calendar calendar(clock, GetParam().format);
  QifFile file(calendar);
  Transaction t;
  bool kept = file.ReadRecord("D" + GetParam().value + "\nT1\n", t, std::nullopt);
  EXPECT_EQ(kept, !GetParam().date.IsNone()) << GetParam().value;
  if (kept) {
    EXPECT_EQ(t.date, GetParam().date) << GetParam().value;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, QifDateTest,
                         testing::Values(DateCase{"%m/%d/%y", "1/5'04", Date(2004, 1, 5)},
                                         DateCase{"%m/%d/%y", "01052004", Date(2004, 1, 5)},
                                         DateCase{"%m/%d/%y", "20040105", DateValue()},
                                         DateCase{"%m/%d/%y", "1-5-04", Date(2004, 1, 5)},
                                         DateCase{"%m/%d/%y", "1/ 5/ 4", Date(2004, 1, 5)},
                                         DateCase{"%m/%d/%y", "1/5", DateValue()},
                                         DateCase{"%m/%d/%y", "1/5/04/1", DateValue()},
                                         DateCase{"%m/%d/%y", "1.5.04", DateValue()},
                                         DateCase{"%y/%m/%d", "20040105", Date(2004, 1, 5)},
                                         DateCase{"%d/%y/%m", "05200401", Date(2004, 1, 5)},
                                         DateCase{"%d.%m.%y", "05/01/04", Date(2004, 1, 5)},
                                         DateCase{"%d.%m.%y", "05.01'04", Date(2004, 1, 5)},
                                         DateCase{"%d.%m.%y", "05/01.04", DateValue()},
                                         DateCase{"%m/%d/%y", "0105200\xC3\xA9", DateValue()}));

class QifWriteTest : public QifRecordTest {
 protected:
  std::string Write(const Transaction& t, bool full) {
    RecordWriter text;
    file.WriteRecord(text, t, full, std::nullopt);
    return text.TakeText();
  }
};

TEST_F(QifWriteTest, TheGrocerCheck) {
  Transaction t;
  t.amount = -12.34_money;
  t.payee = "Grocer";
  t.item = "1001";
  t.category = "Food";
  t.subcategory = "Groceries";
  t.date = Date(2004, 1, 5);
  EXPECT_EQ(Write(t, false),
            "D01/05/04\r\nT-12.34\r\nC \r\nPGrocer\r\nN1001\r\nLFood:Groceries\r\n^\r\n");
}

struct ItemCase {
  std::string item;
  bool full;
  bool written;
};

class QifItemTest : public QifWriteTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(QifItemTest, ExportWritesCheckNumbersOnly) {
  Transaction t;
  t.item = GetParam().item;
  bool written = Write(t, GetParam().full).find("\r\nN") != std::string::npos;
  EXPECT_EQ(written, GetParam().written) << GetParam().item;
}

INSTANTIATE_TEST_SUITE_P(Cases, QifItemTest,
                         testing::Values(ItemCase{"1001", false, true},
                                         ItemCase{"ATM", false, false}, ItemCase{"0", false, false},
                                         ItemCase{"-5", false, false},
                                         ItemCase{" 12b", false, true}, ItemCase{"", false, false},
                                         ItemCase{"ATM", true, true}, ItemCase{"", true, false}));

TEST_F(QifWriteTest, ClearedMemoAndSplits) {
  Transaction t;
  t.date = Date(2004, 1, 5);
  t.amount = -1.0_money;
  t.memo = "weekly";
  t.subcategory = "lost without a category";
  t.SetCleared(true);
  t.AddSplitItem(SplitItem{"bread", -0.6_money, "Food", "Groceries"});
  t.AddSplitItem(SplitItem{"", -0.4_money, "Home", ""});
  EXPECT_EQ(Write(t, false),
            "D01/05/04\r\nT-1.00\r\nCX\r\nP\r\nMweekly\r\nSFood:Groceries\r\nEbread\r\n$-0.60\r\n"
            "SHome\r\n$-0.40\r\n^\r\n");
}

TEST_F(QifWriteTest, BreakingCharactersInValuesBecomeBlanks) {
  Transaction t;
  t.date = Date(2004, 1, 5);
  t.payee = "A^B";
  t.memo = "two\r\nlines";
  t.category = "Food\n";
  t.subcategory = "^";
  t.AddSplitItem(SplitItem{"x^y", -0.5_money, "C\rD", "E\nF"});
  t.AddSplitItem(SplitItem{"", -0.5_money, "G", ""});
  std::string text = Write(t, true);
  EXPECT_EQ(text,
            "D01/05/04\r\nT0.00\r\nC \r\nPA B\r\nMtwo  lines\r\nLFood : \r\nSC D:E F\r\nEx y\r\n"
            "$-0.50\r\nSG\r\n$-0.50\r\n^\r\n");
}

}  // namespace
}  // namespace kexa
