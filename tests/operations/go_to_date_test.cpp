#include <gtest/gtest.h>

#include "operations/go_to_date.h"
#include "support/document_fixture.h"
#include "support/register_session.h"

namespace kexa {
namespace {

struct ShownCase {
  int day;
  bool last;
  int expected;
  bool found;
};

TEST(FindShownByDate, LooksOnlyAtShownTransactions) {
  DocumentFixture f;
  f.Add(kRegisterList, 3, -1);
  f.Add(kRegisterList, 5, -1);
  f.Add(kRegisterList, 5, -1);
  f.Add(kRegisterList, 5, -1).shown = 0;
  f.Add(kRegisterList, 7, -1).shown = 0;
  f.Add(kRegisterList, 9, -1);
  const ShownCase cases[] = {
      {1, false, -1, false}, {3, false, 0, true},   {3, true, 1, true},   {4, false, 1, false},
      {5, false, 1, true},   {5, true, 3, true},    {7, false, 5, false}, {7, true, 5, false},
      {9, true, 6, true},    {10, false, 6, false},
  };
  for (const ShownCase& c : cases) {
    bool found = !c.found;
    EXPECT_EQ(FindShownByDate(f.doc, kRegisterList, DocumentFixture::March(c.day), c.last, found),
              c.expected)
        << "day " << c.day << (c.last ? " last" : " first");
    EXPECT_EQ(found, c.found) << "day " << c.day;
  }
}

TEST(GoToDate, MovesTheActiveCursorToTheFirstTransactionOnOrAfterTheDate) {
  RegisterSession session;
  ASSERT_TRUE(session.Open("checking.kxf"));
  EXPECT_EQ(session.CurrentOffset(), 3);  // today, 12 March
  EXPECT_FALSE(GoToDate(session.doc, DocumentFixture::March(13), true));
  EXPECT_EQ(session.CurrentOffset(), 4);
  EXPECT_FALSE(GoToDate(session.doc, DocumentFixture::March(2), false));
  EXPECT_EQ(session.CurrentOffset(), 4);
  EXPECT_TRUE(GoToDate(session.doc, DocumentFixture::March(1), false));
  EXPECT_EQ(session.CurrentOffset(), 0);
  EXPECT_FALSE(GoToDate(session.doc, DocumentFixture::March(31), true));
  EXPECT_EQ(session.CurrentOffset(), 5);
  EXPECT_FALSE(GoToDate(session.doc, static_cast<DateValue>(SecondsOfDate(2023, 1, 1)), true));
  EXPECT_EQ(session.CurrentOffset(), 0);
}

}  // namespace
}  // namespace kexa
