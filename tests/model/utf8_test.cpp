#include "values/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kexa {
namespace {

std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> codes;
  for (std::size_t i = 0; i < text.size();) codes.push_back(NextCodePoint(text, i));
  return codes;
}

TEST(Utf8Test, DecodesAndEncodesEveryLength) {
  std::vector<char32_t> codes{U'a', U'é', U'€', U'😀', 0x10FFFF};
  std::string text;
  for (char32_t code : codes) AppendUtf8(text, code);
  EXPECT_EQ(text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
  EXPECT_EQ(CodePoints(text), codes);
}

TEST(Utf8Test, ReadsEachByteOfABrokenSequenceAlone) {
  // A cut sequence, an overlong form and a surrogate: each byte stands for itself.
  EXPECT_EQ(CodePoints("\xE2\x82"
                       "A"),
            (std::vector<char32_t>{0xDCE2, 0xDC82, U'A'}));
  EXPECT_EQ(CodePoints("\xC0\xAF"), (std::vector<char32_t>{0xDCC0, 0xDCAF}));
  EXPECT_EQ(CodePoints("\xED\xA0\x80"), (std::vector<char32_t>{0xDCED, 0xDCA0, 0xDC80}));
}

}  // namespace
}  // namespace kexa
