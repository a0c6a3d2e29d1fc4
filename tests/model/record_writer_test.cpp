#include "model/record_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/record_text.h"
#include "values/date_text.h"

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

// Every byte at every place of a long value, against the byte-by-byte form.
TEST(RecordWriterLinesTest, EveryByteAnywhereInALongValueIsMadeSafe) {
  RecordWriter writer;
  std::string expected;
  const std::string sample = "Caf\xC3\xA9 au lait \xE2\x82\xAC";
  for (int byte = 0; byte < 256; ++byte) {
    for (std::size_t at = 0; at < sample.size(); ++at) {
      std::string value = sample;
      value[at] = static_cast<char>(byte);
      writer.Line("M", value);
      expected += "M";
      AppendRecordSafe(expected, value);
      expected += "\r\n";
    }
  }
  EXPECT_EQ(writer.TakeText(), expected);
}

TEST(RecordWriterLinesTest, DatesAndNumbersAsTheirTexts) {
  RecordWriter writer;
  const DateValue date = ParseDate("12/31/99", "%m/%d/%y", 2026);
  writer.DateLine("D", date, "%d.%m.%y");
  writer.DateLine("D", date, "%Y^%j\n");
  writer.NumberLine("ZActualDay ", INT64_MIN);
  EXPECT_EQ(writer.TakeText(), "D31.12.99\r\nD" + FormatDate(date, "%Y %j ") +
                                   "\r\nZActualDay -9223372036854775808\r\n");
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
