#include "model/record_text.h"

#include <gtest/gtest.h>

#include <string>

#include "model/line_ends.h"

namespace kexa {
namespace {

struct SafeCase {
  std::string value;
  std::string written;
};

class RecordSafeTest : public testing::TestWithParam<SafeCase> {};

TEST_P(RecordSafeTest, BreakingCharactersBecomeBlanks) {
  std::string out = "P";
  AppendRecordSafe(out, GetParam().value);
  EXPECT_EQ(out, "P" + GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordSafeTest,
    testing::Values(SafeCase{"", ""}, SafeCase{"Grocer", "Grocer"}, SafeCase{"a^b", "a b"},
                    SafeCase{"two\r\nlines", "two  lines"}, SafeCase{"^", " "},
                    SafeCase{"exactly8\n", "exactly8 "},
                    SafeCase{"a longer value with a caret ^ in its second word",
                             "a longer value with a caret   in its second word"},
                    SafeCase{"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC"}));

TEST(RecordLineTest, JoinedValuesAreEachMadeSafe) {
  std::string out;
  AppendRecordLine(out, "L", "Food^", ':', "Gro\ncery");
  AppendRecordLine(out, "M", "memo\r");
  EXPECT_EQ(out, "LFood :Gro cery\r\nMmemo \r\n");
}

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
