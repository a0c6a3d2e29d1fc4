#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "contracts/ui.h"
#include "model/recurrence.h"
#include "operations/post_due.h"
#include "operations/post_occurrence.h"
#include "operations/recurrence_dates.h"
#include "support/document_fixture.h"
#include "support/recording_frame_post.h"

namespace kexa {
namespace {

constexpr std::int64_t kDay = kSecondsPerDay;

// The posting loop as first described: day by day from the date of the first recurring
// transaction, every recurring transaction from that one's index to the end of the
// register (occurrences posted during the pass included), each one due posted by
// PostOccurrence. first follows the transaction first posted.
int DayByDayPostDue(CKXDoc& doc, DateValue through, int& first) {
  through = std::min(through, kLastValidDate);
  first = -1;
  int i = 0;
  while (i < doc.Count(kRegisterList) && doc.At(i, kRegisterList).recurType == 0) ++i;
  if (i == doc.Count(kRegisterList)) return 0;
  const DateValue start = doc.At(i, kRegisterList).date;
  if (start.IsNone() || start > through) return 0;
  int posted = 0;
  for (std::int64_t cur = start.Seconds(); cur <= through.Seconds(); cur += kDay) {
    for (int j = i; j < doc.Count(kRegisterList); ++j) {
      Transaction& t = doc.At(j, kRegisterList);
      if (t.recurType == 0) continue;
      const DateValue next = NextOccurrence(t);
      if (next.IsNone() || next.Seconds() - t.prePost * kDay > cur) continue;
      if (!doc.HasRoom(kRegisterList)) {
        doc.Context().ui.ShowMessage("This document is full.");
        return posted;
      }
      const int k = PostOccurrence(doc, j, next);
      if (first >= k) ++first;
      if (first == -1) {
        for (Transaction& hidden : doc.List(kRegisterList)) hidden.shown = 0;
        doc.SetRestricted(true);
        first = k;
      }
      doc.At(k, kRegisterList).shown = 1;
      ++posted;
    }
  }
  return posted;
}

std::string Describe(const Transaction& t) {
  std::ostringstream text;
  text << t.date.Seconds() << ' ' << t.amount << ' ' << t.payee << " [" << t.item << "] [" << t.memo
       << "] " << t.StatusText() << " r" << t.recurType << " w" << t.weekend << " p" << t.prePost
       << " d" << t.prefDay << '/' << t.prefDay2 << " x" << t.xDays << " a" << t.actualDay.Seconds()
       << " s" << t.shown << (t.HasSplits() ? " split" : "");
  return text.str();
}

std::vector<std::string> Describe(const CKXDoc& doc) {
  std::vector<std::string> lines;
  for (const Transaction& t : doc.List(kRegisterList)) lines.push_back(Describe(t));
  return lines;
}

// Random registers: mostly in date order as the program keeps them, now and then not;
// series of every frequency with advance days, weekend actions and days of the month
// from the dialog's ranges and beyond; dates up to the end of 2037.
class RandomRegister {
 public:
  explicit RandomRegister(std::uint32_t seed) : random_(seed) {}

  std::vector<Transaction> Make() {
    const bool nearTheEnd = Chance(8);
    base_ = static_cast<std::int64_t>(SecondsOfDate(nearTheEnd ? 2036 : 2020, 1, 1));
    span_ = Chance(2) ? 400 : 20;
    std::vector<Transaction> list(Below(30));
    for (Transaction& t : list) t = MakeOne();
    if (!Chance(10)) {
      std::stable_sort(list.begin(), list.end(),
                       [](const Transaction& a, const Transaction& b) { return a.date < b.date; });
    }
    return list;
  }

  DateValue Through() { return static_cast<DateValue>(base_ + Below(900) * kDay); }
  bool CreditsBeforeDebits() { return Chance(2); }

 private:
  Transaction MakeOne() {
    Transaction t;
    t.date = static_cast<DateValue>(base_ + Below(span_) * kDay);
    t.amount =
        MoneyOf(Chance(3) ? 0.0 : (Chance(2) ? 1.0 : -1.0) * static_cast<double>(1 + Below(500)));
    t.payee = "P" + std::to_string(Below(1000));
    t.item = Chance(2) ? std::to_string(100 + Below(50)) : "ATM";
    t.memo = Chance(2) ? "memo" : "";
    t.SetCleared(Chance(3));
    t.shown = Chance(6) ? 0 : 1;
    if (Chance(6)) {
      t.AddSplitItem(SplitItem{"", Money(t.amount.InCents() / 2), "A", ""});
      t.AddSplitItem(SplitItem{"", Money(t.amount.InCents() / 2), "B", ""});
    }
    if (Chance(2)) MakeRecurring(t);
    return t;
  }

  void MakeRecurring(Transaction& t) {
    t.SetRecurType(Chance(20) ? 11 : static_cast<std::int32_t>(1 + Below(9)));
    t.prePost = static_cast<std::int16_t>(Chance(4) ? Below(91) : Below(6));
    t.weekend = static_cast<std::int32_t>(Below(3));
    t.prefDay = static_cast<std::int16_t>(Chance(10) ? Below(40) : 1 + Below(31));
    t.prefDay2 = static_cast<std::int16_t>(std::min(31, t.prefDay + 5 + Below(20)));
    t.xDays = static_cast<std::int16_t>(Chance(10) ? Below(3) : 3 + Below(40));
    t.actualDay =
        Chance(3) ? DateValue() : static_cast<DateValue>(t.date.Seconds() - Below(30) * kDay);
  }

  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  bool Chance(int oneIn) { return Below(oneIn) == 0; }

  std::mt19937 random_;
  std::int64_t base_ = 0;
  int span_ = 0;
};

TEST(PostDue, PostsWhatTheDayByDayLoopPostsInTheSameOrderAndPlaces) {
  int postedInAll = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomRegister random(seed);
    const std::vector<Transaction> list = random.Make();
    const DateValue through = random.Through();
    const int creditsBeforeDebits = random.CreditsBeforeDebits() ? 1 : 0;
    DocumentFixture expected;
    DocumentFixture actual;
    for (DocumentFixture* f : {&expected, &actual}) {
      f->settings.creditsBeforeDebits = creditsBeforeDebits;
      f->doc.List(kRegisterList) = list;
    }
    int expectedFirst = -1;
    const int expectedPosted = DayByDayPostDue(expected.doc, through, expectedFirst);
    RecordingFramePost frame;
    ASSERT_EQ(PostDue(actual.doc, true, through, frame), expectedPosted);
    EXPECT_EQ(Describe(actual.doc), Describe(expected.doc));
    EXPECT_EQ(actual.doc.IsRestricted(), expected.doc.IsRestricted());
    if (expectedPosted > 0) {  // the view rebuilds on the first posted
      EXPECT_EQ(actual.view.updates,
                std::vector<std::string>{"11 (0, " + std::to_string(expectedFirst) + ")"});
    }
    postedInAll += expectedPosted;
  }
  EXPECT_GT(postedInAll, 1000);
}

// Eight occurrences are due on the first day; three fit.
TEST(PostDue, AFullRegisterStopsBothTheSameWay) {
  std::vector<Transaction> list(kListCapacity - 3);
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i].date = DocumentFixture::March(1 + static_cast<int>(i % 28));
    list[i].amount = -1_money;
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const Transaction& a, const Transaction& b) { return a.date < b.date; });
  list.back().SetRecurType(kRecurWeekly);
  list.back().prePost = 60;
  DocumentFixture expected;
  DocumentFixture actual;
  expected.doc.List(kRegisterList) = list;
  actual.doc.List(kRegisterList) = list;
  int first = -1;
  EXPECT_EQ(DayByDayPostDue(expected.doc, DocumentFixture::March(31), first), 3);
  RecordingFramePost frame;
  EXPECT_EQ(PostDue(actual.doc, false, DocumentFixture::March(31), frame), 3);
  EXPECT_EQ(Describe(actual.doc), Describe(expected.doc));
  ASSERT_EQ(actual.io.ui.messageBoxes.size(), 1u);
  EXPECT_EQ(actual.io.ui.messageBoxes[0].text, "This document is full.");
  EXPECT_EQ(expected.io.ui.messageBoxes.size(), 1u);
}

}  // namespace
}  // namespace kexa
