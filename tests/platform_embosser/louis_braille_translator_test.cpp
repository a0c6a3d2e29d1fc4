#include "platform/braille/louis_braille_translator.h"

#include <gtest/gtest.h>

#include <string>

namespace kexa {
namespace {

constexpr const char* kTables = "en-us-brf.dis,en-ueb-g2.ctb";

std::string Repeated(const std::string& word, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i == 0 ? "" : " ") + word;
  return text;
}

TEST(LouisBrailleTranslatorTest, GivesContractedEnglishBrailleAsBrailleAscii) {
  auto braille = LouisBrailleTranslator::Create(kTables);
  ASSERT_NE(braille, nullptr);
  EXPECT_EQ(braille->Translate("Grocer"), ",GROC]");
  EXPECT_EQ(braille->Translate("Rent payment for March"), ",R5T PAY;T = ,M>*");
  EXPECT_EQ(braille->Translate("1001"), "#AJJA");
  EXPECT_EQ(braille->Translate(""), "");
}

// Each "½" takes four cells: the first output buffer is too short, and liblouis still
// answers success with part of the input read.
TEST(LouisBrailleTranslatorTest, ABrailleTextLongerThanTheFirstBufferComesWhole) {
  auto braille = LouisBrailleTranslator::Create(kTables);
  ASSERT_NE(braille, nullptr);
  EXPECT_EQ(braille->Translate(Repeated("\u00BD", 500)), Repeated("#A/B", 500));
}

TEST(LouisBrailleTranslatorTest, TablesThatCannotBeFoundGiveNoTranslator) {
  EXPECT_EQ(LouisBrailleTranslator::Create("no-such-table.ctb"), nullptr);
  EXPECT_EQ(LouisBrailleTranslator::Create(""), nullptr);
  // The good tables still work afterwards.
  auto braille = LouisBrailleTranslator::Create(kTables);
  ASSERT_NE(braille, nullptr);
  EXPECT_EQ(braille->Translate("Grocer"), ",GROC]");
}

}  // namespace
}  // namespace kexa
