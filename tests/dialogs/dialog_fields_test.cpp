#include <gtest/gtest.h>

#include "dialogs/amount_field.h"
#include "dialogs/transaction_form.h"
#include "model/stored_text.h"

namespace kexa {
namespace {

TEST(AmountFieldTest, RefusesPrintableCharactersButDigitsAndPoint) {
  for (char32_t c : {U'-', U',', U'$', U' ', U'a', U'~', U'+', U'e'}) {
    EXPECT_TRUE(AmountFieldRefuses(c)) << static_cast<int>(c);
  }
  for (char32_t c : {U'0', U'9', U'.', U'\b', U'\t', U'\x7f', U'é'}) {
    EXPECT_FALSE(AmountFieldRefuses(c)) << static_cast<int>(c);
  }
}

TEST(AmountFieldTest, ReadsOnlyDigitsAndPointsOfPastedText) {
  const struct {
    std::string text;
    std::optional<double> value;
  } cases[] = {{"", 0.0},
               {"1,250.75", 1250.75},
               {"$5", 5.0},
               {"-12.5", 12.5},
               {"1.2.3", 1.2},
               {"abc", 0.0},
               {"0.004", 0.004},
               {std::string(400, '9'), std::nullopt},
               {"1000000000000", std::nullopt},
               {"2,000,000,000,000", std::nullopt},
               {"1000000000", std::nullopt},
               {"999,999,999.99", 999999999.99}};
  for (const auto& c : cases) EXPECT_EQ(ReadAmountField(c.text), c.value) << c.text;
}

TEST(AmountFieldTest, RoundsHalfCentsAwayFromZero) {
  EXPECT_EQ(RoundToCents(0.125), 0.13_money);
  EXPECT_EQ(RoundToCents(-0.125), -0.13_money);
  EXPECT_EQ(RoundToCents(40.004), 40.00_money);
  EXPECT_EQ(RoundToCents(-99.995), -100.00_money);
}

TEST(DialogTextTest, StoredTextsAreTrimmedCutAndRecordSafe) {
  EXPECT_EQ(StoredText("  Rent^due\r\nnow \t", 79), "Rent due  now");
  EXPECT_EQ(StoredText("abcdef", 4), "abcd");
  EXPECT_EQ(StoredText("ab  cd", 3), "ab");
  EXPECT_EQ(StoredText("ÄÖÜß", 2), "ÄÖ");
  EXPECT_EQ(CleanCategoryName(" Food: "), "Food");
  EXPECT_EQ(CleanCategoryName("a:b:c"), "abc");
}

TEST(DialogTextTest, TheCheckWordGoesOnlyBeforeANumber) {
  const struct {
    const char* item;
    const char* stored;
  } cases[] = {{"Check 105", "105"},   {"Check ", "Check "},       {"Check", "Check"},
               {"Check x", "Check x"}, {"check 105", "check 105"}, {"Check no. 7", "no. 7"}};
  for (const auto& c : cases) EXPECT_EQ(ItemWithoutCheckWord(c.item), c.stored) << c.item;
}

}  // namespace
}  // namespace kexa
