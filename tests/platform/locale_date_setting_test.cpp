#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/posix/locale_date_setting.h"
#include "values/date_format.h"

namespace kexa {
namespace {

TEST(LocaleDateSettingTest, LocaleFormatsBecomeShortDateSettings) {
  EXPECT_EQ(DateSettingFromLocaleFormat("%m/%d/%Y"), "MM/dd/yyyy");
  EXPECT_EQ(DateSettingFromLocaleFormat("%d.%m.%Y"), "dd.MM.yyyy");
  EXPECT_EQ(DateSettingFromLocaleFormat("%D"), "MM/dd/yy");
  EXPECT_EQ(DateSettingFromLocaleFormat("%F"), "yyyy-MM-dd");
  EXPECT_EQ(DateSettingFromLocaleFormat("%e/%m/%Ey"), "d/MM/yy");
}

struct LocaleCase {
  const char* locale;
  const char* format;
};

class LocaleShortDateTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleShortDateTest, TheLocalesDateOrderGivesTheFormat) {
  const char* saved = std::getenv("LC_ALL");
  std::string previous = saved ? saved : "";
  setenv("LC_ALL", GetParam().locale, 1);
  if (std::setlocale(LC_TIME, GetParam().locale) == nullptr) {
    GTEST_SKIP() << GetParam().locale << " is not installed";
  }
  std::setlocale(LC_TIME, "C");
  EXPECT_EQ(ShortDateFormatFromSetting(LocaleShortDateSetting()), GetParam().format);
  if (saved) {
    setenv("LC_ALL", previous.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleShortDateTest,
                         testing::Values(LocaleCase{"en_US.UTF-8", "%m/%d/%y"},
                                         LocaleCase{"de_DE.UTF-8", "%d.%m.%y"},
                                         LocaleCase{"sv_SE.UTF-8", "%y-%m-%d"},
                                         LocaleCase{"C", "%m/%d/%y"},
                                         LocaleCase{"POSIX", "%m/%d/%y"}));

}  // namespace
}  // namespace kexa
