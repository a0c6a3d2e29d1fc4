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

// Bytes are looked at in blocks: what is found must not depend on where in them, or
// astride two of them, it lies.
TEST(FileTextTest, ControlCharactersAreFoundWhereverTheyLie) {
  const struct {
    std::string inner;
    bool found;
    bool foundDroppingCrs;
  } cases[] = {
      {"\x01", true, true},
      {"\x7F", true, true},
      {"\xC2\x85", true, true},
      {std::string("\0", 1), true, true},
      {"\r", false, true},
      {"\r\n", false, false},
      {"\r\r\n", false, true},
      {"\t\n", false, false},
      {"\xC2\xA3 \xC3\xA9", false, false},
  };
  for (const auto& c : cases) {
    for (std::size_t before = 0; before < 40; ++before) {
      for (std::size_t after : {0, 1, 7, 8, 9, 20}) {
        const std::string text = std::string(before, 'a') + c.inner + std::string(after, 'b');
        EXPECT_EQ(HasControlCharacters(text, false), c.found) << before << ' ' << text;
        EXPECT_EQ(HasControlCharacters(text, true), c.foundDroppingCrs) << before << ' ' << text;
      }
    }
  }
}

}  // namespace
}  // namespace kexa
