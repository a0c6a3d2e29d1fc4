#include "interchange/ofx_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "interchange/ofx_text.h"
#include "values/cents.h"

namespace kexa {
namespace {

TEST(OfxAmountTest, ReadsEveryUsualFormAndNothingElse) {
  const struct {
    std::string_view text;
    std::optional<Cents> cents;
  } cases[] = {
      {"-12.50", -1250},
      {"+3", 300},
      {"12.", 1200},
      {".5", 50},
      {"-,75", -75},
      {"1 234,56", 123456},
      {"1'234.56", 123456},
      {"1.234.567", 123456700},
      {"1,234,567.8", 123456780},
      {"1000000000000", std::nullopt},
      {"1e5", std::nullopt},
      {"--1", std::nullopt},
      {"1-", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"12 EUR", std::nullopt},
      {"nan", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> amount = OfxAmount(c.text);
    ASSERT_EQ(amount.has_value(), c.cents.has_value());
    if (amount) {
      EXPECT_EQ(ToCents(*amount), *c.cents);
    }
  }
}

TEST(OfxDateTest, TakesTheCalendarDateOfAValidDay) {
  EXPECT_EQ(OfxDate("20240229"), DateValue(SecondsOfDate(2024, 2, 29)));
  EXPECT_EQ(OfxDate("20241231235959.999[+14:LINT]"), DateValue(SecondsOfDate(2024, 12, 31)));
  for (std::string_view bad :
       {"20230229", "20240431", "20241301", "2024010", "2024-01-05", "19691231", "99991231", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(OfxDate(bad));
  }
}

TEST(OfxTextTest, DecodesBytesAndEntities) {
  EXPECT_EQ(OfxText("  plain text \r\n"), "plain text");
  EXPECT_EQ(OfxText("Stra\xDF"
                    "e \xC3\xBC\x93q\x94"),
            "Straße ü“q”");
  EXPECT_EQ(OfxText("A&amp;B &quot;C&apos; &#65;&#x42; &bogus; & &#0; &#xD800;"),
            "A&B \"C' AB &bogus; & &#0; &#xD800;");
  EXPECT_EQ(OfxText("tab\there\x01\x7F\x81"
                    "end"),
            "tab here   end");
  EXPECT_EQ(OfxText("&#9;x&#10;"), "x");
}

}  // namespace
}  // namespace kexa
