// A large file's records are written in parts on threads: the text must be the one a
// single writer gives, record after record, whatever the count around the parts' bounds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "model/account_file.h"
#include "model/qif_file.h"
#include "model/record_writer.h"
#include "model/recurrence.h"
#include "support/memory_files.h"
#include "support/test_clock.h"
#include "values/calendar.h"

namespace kexa {
namespace {

constexpr DateValue kFirstDay{1104537600};  // 2005-01-01

// Records that differ from one to the next, some with split items and some recurring, so
// that one lost, doubled or moved shows.
void AddTransactions(QifFile& file, int count) {
  for (int i = 0; i < count; ++i) {
    Transaction& t = file.transactions.emplace_back();
    t.date = kFirstDay.AddDays(i / 7);
    t.amount = Money(i % 3 == 0 ? -(i * 7 + 1) : i * 13);
    t.payee = "Payee " + std::to_string(i);
    t.item = i % 4 == 0 ? std::to_string(1000 + i) : "";
    t.memo = i % 5 == 0 ? "Memo of " + std::to_string(i) : "";
    t.category = "Food";
    t.subcategory = i % 2 == 0 ? "Store " + std::to_string(i % 9) : "";
    t.SetCleared(i % 3 == 1);
    if (i % 11 == 0) t.SetRecurType(kRecurWeekly);
    if (i % 17 == 0) {
      t.AddSplitItem(SplitItem{"Part of " + std::to_string(i), Money(i), "Food", "Bread"});
      t.AddSplitItem(SplitItem{"", Money(-i), "Home", ""});
    }
  }
}

// The header and then each record, all written by one writer.
std::string OneWriterText(const QifFile& file) {
  RecordWriter text;
  file.WriteHeader(text);
  for (const Transaction& t : file.transactions) file.WriteRecord(text, t, false, std::nullopt);
  return text.TakeText();
}

TEST(SavedInPartsTest, TheTextIsTheOneWritersAroundThePartsBounds) {
  test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
  // A part is about 1,024 records: counts below, at and above one to eight parts' bounds.
  for (int count :
       {0, 1, 1023, 1024, 1025, 2047, 2048, 2049, 3071, 8191, 8192, 8193, 9001, 20000}) {
    SCOPED_TRACE(count);
    AccountFile account(calendar);
    account.header.Comments = "parts";
    QifFile qif(calendar);
    AddTransactions(account, count);
    AddTransactions(qif, count);
    for (const QifFile* file : std::initializer_list<const QifFile*>{&account, &qif}) {
      const std::string expected = OneWriterText(*file);
      EXPECT_EQ(file->SaveText(), expected);
      MemoryFiles files{MemoryFiles::Parents::Assumed};
      ASSERT_TRUE(file->Save("/a/file", files).ok);
      EXPECT_EQ(files.files.at("/a/file"), expected);
    }
  }
}

}  // namespace
}  // namespace kexa
