// Random accounts within the field limits come back from a save and a load unchanged.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "model/account_file.h"
#include "model/field_limits.h"
#include "model/recurrence.h"
#include "support/test_clock.h"
#include "values/calendar.h"
#include "values/date_value.h"

namespace kexa {
namespace {

// Characters a stored value may hold anywhere: letters of several scripts and widths,
// digits, punctuation the formats use elsewhere, and inner blanks and tabs.
constexpr std::array<std::string_view, 24> kInner{"a",
                                                  "Z",
                                                  "7",
                                                  " ",
                                                  "\t",
                                                  "#",
                                                  "!",
                                                  "$",
                                                  "-",
                                                  ".",
                                                  "{",
                                                  "}",
                                                  "\xC3\xA9",
                                                  "\xC3\x9F",
                                                  "\xE2\x82\xAC",
                                                  "\xE4\xB8\xAD",
                                                  "\xF0\x9F\x92\xB0",
                                                  "'",
                                                  "(",
                                                  ")",
                                                  "*",
                                                  "/",
                                                  "%",
                                                  "~"};

class RandomAccount {
 public:
  explicit RandomAccount(unsigned seed) : random_(seed) {}

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Up to limit characters, not starting or ending with white space (readers trim values);
  // excluded holds characters the field cannot keep.
  std::string Text(std::size_t limit, std::string_view excluded = {}) {
    std::size_t length = static_cast<std::size_t>(Between(0, static_cast<int>(limit)));
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
      std::string_view c = kInner[static_cast<std::size_t>(Between(0, kInner.size() - 1))];
      bool atEdge = i == 0 || i + 1 == length;
      if ((atEdge && (c == " " || c == "\t")) || excluded.find(c) != std::string_view::npos)
        c = "x";
      text += c;
    }
    return text;
  }

  std::string NonEmpty(std::size_t limit, std::string_view excluded = {}) {
    std::string text = Text(limit, excluded);
    return text.empty() ? "n" : text;
  }

  Money Amount() { return Money(Between(-10'000'000, 10'000'000)); }

  Transaction MakeTransaction() {
    Transaction t;
    t.amount = Amount();
    t.date = static_cast<DateValue>(SecondsOfDate(1970, 1, 2) +
                                    std::int64_t{Between(0, 24852)} * kSecondsPerDay);
    t.bank = Between(0, 1);
    t.payee = NonEmpty(kPayeeLimit, "[]");
    t.item = Text(kItemLimit);
    t.memo = Text(kMemoLimit);
    if (Between(0, 3) != 0) {
      t.category = NonEmpty(kCategoryLimit, ":");
      t.subcategory = Text(kSubcategoryLimit);
    }
    t.SetCleared(Between(0, 1) == 1);
    if (Between(0, 2) == 0) MakeRecurring(t);
    if (Between(0, 3) == 0) MakeSplit(t);
    return t;
  }

  AccountHeader MakeHeader() {
    AccountHeader header;
    header.Version = 65537;
    header.StartBal = Amount();
    header.MinBal = Amount();
    header.AccNum = Text(kAccountNumberLimit);
    header.Inst = Text(kInstitutionLimit);
    header.Comments = Text(kCommentsLimit);
    header.NextImport = NonEmpty(8);
    return header;
  }

 private:
  void MakeRecurring(Transaction& t) {
    t.SetRecurType(Between(1, 9));
    t.weekend = Between(0, 2);
    t.prePost = static_cast<std::int16_t>(Between(0, 90));
    t.prefDay = static_cast<std::int16_t>(Between(1, 30));
    t.prefDay2 = static_cast<std::int16_t>(Between(t.prefDay + 1, 31));
    if (t.recurType != kRecurSemimonthly && Between(0, 1) == 0) std::swap(t.prefDay, t.prefDay2);
    t.xDays = static_cast<std::int16_t>(Between(1, 2000));
    t.actualDay = DateValue(Between(-2'000'000'000, 2'000'000'000));
  }

  void MakeSplit(Transaction& t) {
    int count = Between(2, 6);
    for (int i = 0; i < count; ++i) {
      t.AddSplitItem(SplitItem{Text(kMemoLimit), Amount(), NonEmpty(kCategoryLimit, ":"),
                               Text(kSubcategoryLimit)});
    }
  }

  std::mt19937 random_;
};

void ExpectSameTransaction(const Transaction& read, const Transaction& saved) {
  EXPECT_EQ(read.amount, saved.amount);
  EXPECT_EQ(read.balance, saved.balance);
  EXPECT_EQ(read.date, saved.date);
  EXPECT_EQ(read.actualDay, saved.actualDay);
  EXPECT_EQ(read.bank, saved.bank);
  EXPECT_EQ(read.shown, saved.shown);
  EXPECT_EQ(read.recurType, saved.recurType);
  EXPECT_EQ(read.weekend, saved.weekend);
  EXPECT_EQ(read.payee, saved.payee);
  EXPECT_EQ(read.item, saved.item);
  EXPECT_EQ(read.category, saved.category);
  EXPECT_EQ(read.subcategory, saved.subcategory);
  EXPECT_EQ(read.memo, saved.memo);
  EXPECT_EQ(read.prePost, saved.prePost);
  EXPECT_EQ(read.prefDay, saved.prefDay);
  EXPECT_EQ(read.prefDay2, saved.prefDay2);
  EXPECT_EQ(read.xDays, saved.xDays);
  EXPECT_EQ(read.StatusText(), saved.StatusText());
  EXPECT_EQ(read.splitIndex, saved.splitIndex);
  ASSERT_EQ(read.HasSplits(), saved.HasSplits());
  if (saved.HasSplits()) {
    EXPECT_EQ(*read.Splits(), *saved.Splits());
  }
}

TEST(AccountRoundTripTest, RandomAccountsComeBackFieldByField) {
  test::FixedClock clock{1718452800};  // 2024-06-15 12:00
  Calendar calendar(clock, "%y-%m-%d");
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomAccount random(seed);
    AccountFile saved(calendar);
    saved.header = random.MakeHeader();
    int count = random.Between(0, 40);
    for (int i = 0; i < count; ++i) saved.transactions.push_back(random.MakeTransaction());

    AccountFile read(calendar);
    ASSERT_TRUE(read.LoadText(saved.SaveText()).ok);
    EXPECT_EQ(read.header, saved.header);
    ASSERT_EQ(read.transactions.size(), saved.transactions.size());
    for (std::size_t i = 0; i < saved.transactions.size(); ++i) {
      SCOPED_TRACE("transaction " + std::to_string(i));
      ExpectSameTransaction(read.transactions[i], saved.transactions[i]);
    }
  }
}

}  // namespace
}  // namespace kexa
