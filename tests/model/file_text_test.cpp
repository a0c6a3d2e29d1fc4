#include "model/file_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kexa {
namespace {

// What other programs' files bring is read as text without anything a terminal, a braille
// display or the account file would act on: control characters become blanks, the line
// ends and TAB stay.
TEST(FileTextTest, ControlCharactersBecomeBlanks) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"PCaf\xC3\xA9\r\n", "PCaf\xC3\xA9\r\n"},
      {"\xEF\xBB\xBFPShop", "PShop"},
      {"P\x1b[2J\x07"
       "bell\x7f\tend\n",
       "P [2J bell \tend\n"},
      {std::string("nul\0", 4) + "\x01\x1f", "nul   "},
      // C1 controls: written in UTF-8, and the bytes Windows-1252 leaves undefined.
      {"a\xC2\x9B"
       "31mb\xC2\x85",
       "a 31mb "},
      {"Caf\xE9 \x81\x8D\x80", "Caf\xC3\xA9   \xE2\x82\xAC"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeFileText(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace kexa
