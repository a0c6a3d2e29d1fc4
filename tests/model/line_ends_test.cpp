#include "model/file_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kexa {
namespace {

struct LineEndCase {
  std::string text;
  std::string normalized;
};

class LineEndsTest : public testing::TestWithParam<LineEndCase> {};

TEST_P(LineEndsTest, JudgedByTheFirst512Characters) {
  EXPECT_EQ(DecodeFileLines(GetParam().text), GetParam().normalized);
}

// 511 two-byte characters: one more character still lies inside the first 512.
const std::string kAccents511 = [] {
  std::string text;
  for (int i = 0; i < 511; ++i) text += "\xC3\xA9";
  return text;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, LineEndsTest,
    testing::Values(LineEndCase{"a\r\nb\r\n", "a\nb\n"}, LineEndCase{"a\rb\r", "a\nb\n"},
                    LineEndCase{"a\nb\n", "a\nb\n"}, LineEndCase{"a\r\nb\rc", "a\nbc"},
                    LineEndCase{std::string(600, 'x') + "\r\n", std::string(600, 'x') + "\r\n"},
                    LineEndCase{"a\n" + std::string(600, 'x') + "\r",
                                "a\n" + std::string(600, 'x') + "\r"},
                    LineEndCase{kAccents511 + "\rb", kAccents511 + "\nb"},
                    LineEndCase{kAccents511 + "x\rb", kAccents511 + "x\rb"}));

}  // namespace
}  // namespace kexa
