#include "model/record_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace kexa {
namespace {

struct SafeCase {
  std::string value;
  std::string written;
};

class RecordWriterTest : public testing::TestWithParam<SafeCase> {};

TEST_P(RecordWriterTest, BreakingCharactersOfValuesBecomeBlanks) {
  RecordWriter writer;
  writer.Line("P", GetParam().value);
  EXPECT_EQ(writer.TakeText(), "P" + GetParam().written + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordWriterTest,
    testing::Values(SafeCase{"", ""}, SafeCase{"Grocer", "Grocer"}, SafeCase{"a^b", "a b"},
                    SafeCase{"two\r\nlines", "two  lines"}, SafeCase{"^", " "},
                    SafeCase{std::string("nul\0blank", 9), "nul blank"},
                    SafeCase{"\x1b[2Jred\x07"
                             "bell\x7f",
                             " [2Jred bell "},
                    SafeCase{"tab\tkept", "tab\tkept"},
                    SafeCase{"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC"}));

TEST(RecordWriterLinesTest, StartAsItIsJoinedValuesEachMadeSafe) {
  RecordWriter writer;
  writer.Line("^", {});
  writer.Line("L", "Food^", ':', "Gro\ncery");
  writer.Line("M", "memo\r");
  EXPECT_EQ(writer.TakeText(), "^\r\nLFood :Gro cery\r\nMmemo \r\n");
  EXPECT_EQ(writer.TakeText(), "");
}

TEST(RecordWriterLinesTest, GrowsPastWhatWasReserved) {
  RecordWriter writer;
  writer.Reserve(4);
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    std::string value(static_cast<std::size_t>(i % 300), static_cast<char>('a' + i % 26));
    writer.Line("M", value);
    expected += "M" + value + "\r\n";
  }
  EXPECT_EQ(writer.TakeText(), expected);
}

}  // namespace
}  // namespace kexa
