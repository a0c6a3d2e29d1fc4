#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_clock.h"
#include "values/calendar.h"
#include "values/date_format.h"
#include "values/date_text.h"
#include "values/date_value.h"
#include "values/split_fields.h"

namespace kexa {
namespace {

constexpr int kThisYear = 2024;

DateValue Date(int year, int month, int day) {
  return static_cast<DateValue>(SecondsOfDate(year, month, day));
}

struct ParseCase {
  const char* text;
  const char* format;
  DateValue expected;
};

class ParseDateTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDateTest, ReadsTheFieldsInTheFormatsOrder) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(ParseDate(c.text, c.format, kThisYear), c.expected) << c.text << " as " << c.format;
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseDateTest,
                         testing::Values(ParseCase{"3/15", "%m/%d/%y", Date(2024, 3, 15)},
                                         ParseCase{"3/15/38", "%m/%d/%y", DateValue()},
                                         ParseCase{"3/15/37", "%m/%d/%y", Date(2037, 3, 15)},
                                         ParseCase{"12/31/69", "%m/%d/%y", DateValue()},
                                         ParseCase{"1/1/70", "%m/%d/%y", DateValue()},
                                         ParseCase{"1/2/70", "%m/%d/%y", DateValue(86400)},
                                         ParseCase{"12/31/2037", "%m/%d/%y", Date(2037, 12, 31)},
                                         ParseCase{"1/1/2038", "%m/%d/%y", DateValue()},
                                         ParseCase{"13/1/24", "%m/%d/%y", DateValue()},
                                         ParseCase{"13/1/24", "%d/%m/%y", Date(2024, 1, 13)},
                                         ParseCase{"3//24", "%m/%d/%y", DateValue()},
                                         ParseCase{"2/31/24", "%m/%d/%y", Date(2024, 3, 2)},
                                         ParseCase{"2/29/23", "%m/%d/%y", Date(2023, 3, 1)},
                                         ParseCase{"15.03.2024", "%d.%m.%y", Date(2024, 3, 15)},
                                         ParseCase{"24-03-15", "%y-%m-%d", Date(2024, 3, 15)},
                                         ParseCase{"3/15/99", "%m/%d/%y", Date(1999, 3, 15)},
                                         ParseCase{"3/15/69", "%m/%d/%y", DateValue()},
                                         ParseCase{"3/15/1999", "%m/%d/%y", Date(1999, 3, 15)},
                                         ParseCase{" 3/ 15/ 24", "%m/%d/%y", Date(2024, 3, 15)},
                                         ParseCase{"3/15/24/1", "%m/%d/%y", DateValue()},
                                         ParseCase{"", "%m/%d/%y", DateValue()},
                                         ParseCase{"March 15", "%m/%d/%y", DateValue()},
                                         ParseCase{"0/15/24", "%m/%d/%y", DateValue()},
                                         ParseCase{"99999999999/15/24", "%m/%d/%y", DateValue()},
                                         ParseCase{"3/15", "%m/", DateValue()},
                                         ParseCase{"03/15/24", "%m/%d/%y", Date(2024, 3, 15)},
                                         ParseCase{"15.03.37", "%d.%m.%y", Date(2037, 3, 15)},
                                         ParseCase{"00/15/24", "%m/%d/%y", DateValue()},
                                         ParseCase{"03115124", "%m1%d1%y", DateValue()}));

TEST(FormatDateTest, WritesTwoDigitYearsInTheFormatsOrder) {
  EXPECT_EQ(FormatDate(Date(2004, 1, 5), "%m/%d/%y"), "01/05/04");
  EXPECT_EQ(FormatDate(Date(2004, 1, 5), "%d.%m.%y"), "05.01.04");
  EXPECT_EQ(FormatDate(Date(2037, 12, 31), "%y-%m-%d"), "37-12-31");
  EXPECT_EQ(FormatDate(DateValue(), "%m/%d/%y"), "01/01/70");
  EXPECT_EQ(FormatDate(Date(2024, 2, 29), "%A %j"), "Thursday 060");
}

TEST(FormatDateTest, EveryValidDateReadsBackAsItself) {
  for (DateValue value = Date(1970, 1, 2); value <= Date(2037, 12, 31); value = NextDay(value)) {
    ASSERT_EQ(ParseDate(FormatDate(value, "%d.%m.%y"), "%d.%m.%y", kThisYear), value);
  }
}

struct SettingCase {
  const char* setting;
  const char* format;
};

class ShortDateFormatTest : public testing::TestWithParam<SettingCase> {};

TEST_P(ShortDateFormatTest, ComesFromTheUsersSetting) {
  EXPECT_EQ(ShortDateFormatFromSetting(GetParam().setting), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortDateFormatTest,
    testing::Values(SettingCase{"M/d/yyyy", "%m/%d/%y"}, SettingCase{"dd.MM.yyyy", "%d.%m.%y"},
                    SettingCase{"yyyy-MM-dd", "%y-%m-%d"}, SettingCase{"d/M/yy", "%d/%m/%y"},
                    SettingCase{"dd. MM. yyyy", "%m/%d/%y"}, SettingCase{"d/M/y/d", "%m/%d/%y"},
                    SettingCase{"ddMMyyyy", "%m/%d/%y"}, SettingCase{"", "%m/%d/%y"},
                    SettingCase{"d/d/yyyy", "%m/%d/%y"}, SettingCase{"MM//dd", "%m/%d/%y"}));

TEST(DateFormatTest, SeparatorAndYearPosition) {
  EXPECT_EQ(DateSeparator("%d.%m.%y"), '.');
  EXPECT_EQ(YearPosition("%y-%m-%d"), 1);
  EXPECT_EQ(YearPosition("%d/%y/%m"), 4);
  EXPECT_EQ(YearPosition("%m/%d/%y"), 7);
  EXPECT_EQ(YearPosition("%m/%d"), -1);
  EXPECT_FALSE(IsDateFormat("%m/%d/%m"));
  EXPECT_FALSE(IsDateFormat("%m/%d.%y"));
  EXPECT_TRUE(IsDateFormat("%y-%d-%m"));
}

TEST(SplitFieldsTest, KeepsInnerEmptyFieldsButNoTrailingOne) {
  using Fields = std::vector<std::string_view>;
  EXPECT_EQ(SplitFields("", '^'), Fields{});
  EXPECT_EQ(SplitFields("a^^b", '^'), (Fields{"a", "", "b"}));
  EXPECT_EQ(SplitFields("a^b^", '^'), (Fields{"a", "b"}));
  EXPECT_EQ(SplitFields("^", '^'), (Fields{""}));
  EXPECT_EQ(SplitFields("^^x", '^'), (Fields{"", "", "x"}));
}

TEST(CalendarTest, TodayIsTheLocalDate) {
  // 2024-03-15 23:30 universal time: still the 15th in London, already the 16th in Tokyo
  // (nine hours ahead, bias -9 h) and the 15th in New York (bias +5 h).
  const std::int64_t now = SecondsOfDate(2024, 3, 15) + 23 * 3600 + 1800;
  test::FixedClock london(now, 0), tokyo(now, -9 * 3600), newYork(now, 5 * 3600);
  EXPECT_EQ(Calendar(london, "%m/%d/%y").Today(), Date(2024, 3, 15));
  EXPECT_EQ(Calendar(tokyo, "%m/%d/%y").Today(), Date(2024, 3, 16));
  EXPECT_EQ(Calendar(newYork, "%m/%d/%y").Today(), Date(2024, 3, 15));
}

TEST(CalendarTest, UsesTheShortDateFormatAndItsYear) {
  test::FixedClock clock(SecondsOfDate(2031, 6, 1));
  Calendar calendar(clock, "%d.%m.%y");
  EXPECT_EQ(calendar.ParseDate("15.3"), Date(2031, 3, 15));
  EXPECT_EQ(calendar.FormatDate(Date(2031, 3, 15)), "15.03.31");
  EXPECT_EQ(calendar.DateSeparator(), '.');
  EXPECT_EQ(Calendar(clock, "nonsense").ShortDateFormat(), "%m/%d/%y");
}

}  // namespace
}  // namespace kexa
