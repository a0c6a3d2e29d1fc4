#include "model/line_ends.h"

#include <gtest/gtest.h>

#include <string>

namespace kexa {
namespace {

struct LineEndCase {
  std::string text;
  std::string normalized;
};

class NormalizeLineEndsTest : public testing::TestWithParam<LineEndCase> {};

TEST_P(NormalizeLineEndsTest, JudgedByTheFirst512Characters) {
  std::string text = GetParam().text;
  NormalizeLineEnds(text);
  EXPECT_EQ(text, GetParam().normalized);
}

// 511 two-byte characters: one more character still lies inside the first 512.
const std::string kAccents511 = [] {
  std::string text;
  for (int i = 0; i < 511; ++i) text += "\xC3\xA9";
  return text;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeLineEndsTest,
    testing::Values(LineEndCase{"a\r\nb\r\n", "a\nb\n"}, LineEndCase{"a\rb\r", "a\nb\n"},
                    LineEndCase{"a\nb\n", "a\nb\n"}, LineEndCase{"a\r\nb\rc", "a\nbc"},
                    LineEndCase{std::string(600, 'x') + "\r\n", std::string(600, 'x') + "\r\n"},
                    LineEndCase{"a\n" + std::string(600, 'x') + "\r",
                                "a\n" + std::string(600, 'x') + "\r"},
                    LineEndCase{kAccents511 + "\rb", kAccents511 + "\nb"},
                    LineEndCase{kAccents511 + "x\rb", kAccents511 + "x\rb"}));

}  // namespace
}  // namespace kexa
