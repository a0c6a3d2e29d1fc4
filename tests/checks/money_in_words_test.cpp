#include "values/money_in_words.h"

#include <gtest/gtest.h>

namespace kexa {
namespace {

TEST(MoneyInWordsTest, SaysFiguresAsDollarsAndCents) {
  const struct {
    const char* figures;
    const char* words;
  } cases[] = {
      {"-45.67", "minus forty-five dollars and sixty-seven cents"},
      {"+100.00", "plus one hundred dollars"},
      {"1.00", "one dollar"},
      {"1.01", "one dollar and one cent"},
      {"0.05", "five cents"},
      {"0.00", "zero dollars"},
      {"-0.01", "minus one cent"},
      {"21.10", "twenty-one dollars and ten cents"},
      {"1234567.89",
       "one million two hundred thirty-four thousand five hundred sixty-seven dollars and "
       "eighty-nine cents"},
  };
  for (const auto& c : cases) EXPECT_EQ(MoneyInWords(c.figures), c.words) << c.figures;
}

TEST(MoneyInWordsTest, LeavesOtherTextsAsTheyAre) {
  for (const char* text : {"", "blank", "Rent", "12", "-", "1.5", "1.234", "1,234.00", "a.bc",
                           "+.00", "1e3.00", "1000000000000000000000000.00"}) {
    EXPECT_EQ(MoneyInWords(text), text);
  }
}

}  // namespace
}  // namespace kexa
