#include "printing/embosser_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/transaction.h"
#include "printing/braille_wrap.h"
#include "support/test_clock.h"
#include "values/calendar.h"
#include "values/date_format.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

struct WrapCase {
  const char* name;
  std::string text;
  int width;
  int indent;
  std::string wrapped;
  int lines;
};

class WrapBrailleTextTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapBrailleTextTest, BreaksAtTheLastSpaceOrAfterTheWidth) {
  const WrapCase& c = GetParam();
  const WrappedText wrapped = WrapBrailleText(c.text, c.width, c.indent);
  EXPECT_EQ(wrapped.text, c.wrapped);
  EXPECT_EQ(wrapped.lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    , WrapBrailleTextTest,
    testing::Values(
        WrapCase{"Fits", "ABC", 10, 2, "  ABC", 1},
        WrapCase{"FillsTheWidthExactly", "ABCDEFGH", 10, 2, "  ABCDEFGH", 1},
        WrapCase{"Empty", "", 10, 3, "   ", 1},
        WrapCase{"AtTheLastSpace", "AAA BBB CCC", 9, 2, "  AAA BBB\r\n  CCC", 2},
        WrapCase{"ASpaceJustPastTheWidth", "AAAAAAA BB", 9, 2, "  AAAAAAA\r\n  BB", 2},
        WrapCase{"ALongWordAfterTheWidth", "ABCDEFGHIJKLMN", 8, 2, "  ABCDEF\r\n  GHIJKL\r\n  MN",
                 3},
        WrapCase{"ThenAtSpacesAgain", "ABCDEFGHIJ K L", 8, 2, "  ABCDEF\r\n  GHIJ K\r\n  L", 3},
        WrapCase{"CountsCharactersNotBytes", "\u00C4\u00D6\u00DC \u00C4\u00D6\u00DC", 6, 1,
                 " \u00C4\u00D6\u00DC\r\n \u00C4\u00D6\u00DC", 2},
        WrapCase{"AnIndentPastTheWidthStillMovesOn", "ABC", 4, 10, "   A\r\n   B\r\n   C", 3}),
    [](const testing::TestParamInfo<WrapCase>& param) { return std::string(param.param.name); });

Transaction Entry(double amount, double balance, CivilDate date, bool cleared, std::string payee,
                  std::string item = "", std::string memo = "") {
  Transaction t;
  t.amount = MoneyOf(amount);
  t.balance = MoneyOf(balance);
  t.date = static_cast<DateValue>(SecondsOfDate(date.year, date.month, date.day));
  t.SetCleared(cleared);
  t.payee = std::move(payee);
  t.item = std::move(item);
  t.memo = std::move(memo);
  return t;
}

// Lays out with a translation that gives each text back as it came, unless a table
// says otherwise, and writes down what it was asked.
class EmbosserTextTest : public testing::Test {
 protected:
  std::string Text(const TransactionList& list, EmbosserPageGeometry geometry) {
    return EmbosserText(list, geometry, calendar, [this](std::string_view text) {
      asked.emplace_back(text);
      auto found = braille.find(std::string(text));
      return found == braille.end() ? std::string(text) : found->second;
    });
  }

  // The pages of a text, each as its lines; the text ends its last page.
  static std::vector<std::vector<std::string>> Pages(const std::string& text) {
    std::vector<std::vector<std::string>> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1) {
      std::vector<std::string> lines;
      const std::string page = text.substr(start, end - start);
      std::size_t from = 0;
      for (std::size_t to; (to = page.find("\r\n", from)) != std::string::npos; from = to + 2) {
        lines.push_back(page.substr(from, to - from));
      }
      lines.push_back(page.substr(from));
      pages.push_back(lines);
    }
    EXPECT_EQ(start, text.size()) << "text after the last form feed";
    return pages;
  }

  test::FixedClock clock;
  Calendar calendar{clock, std::string(kDefaultDateFormat)};
  std::map<std::string, std::string> braille;
  std::vector<std::string> asked;
  const EmbosserPageGeometry narrow{0, 34, 25, 1};
};

TEST_F(EmbosserTextTest, LaysOutEachEntryUnderItsFirstLine) {
  braille = {{"Grocer", ",GROC]"}};
  const std::string text =
      Text({Entry(-12.34, 987.66, {2004, 1, 5}, true, "GROCER"),
            Entry(1500, 2487.66, {2004, 2, 1}, false,
                  "payroll deposit from the city of springfield", "DD", "January WAGES")},
           narrow);
  EXPECT_EQ(text,
            "\r\n"
            "  -12.34  +987.66 01/05/04 x\r\n"
            "            ,GROC]\r\n"
            "\r\n"
            "+1500.00 +2487.66 02/01/04 -\r\n"
            "           Payroll deposit from\r\n"
            "           the city of springfield\r\n"
            "           dd\r\n"
            "           January wages\r\n"
            "\f");
  EXPECT_THAT(asked, ElementsAre("Grocer", "Payroll deposit from the city of springfield", "dd",
                                 "January wages"));
}

TEST_F(EmbosserTextTest, TheMarginStartsTheFirstLineAndTheItemIsCutToTheLineLength) {
  braille = {{"long item", std::string(50, 'I')}};
  const std::string text = Text({Entry(5, 0.5, {2024, 3, 1}, false, "\u00E9clair", "LONG ITEM")},
                                EmbosserPageGeometry{2, 42, 27, 0});
  EXPECT_EQ(text,
            "  +5.00 +0.50 03/01/24 -\r\n"
            "          \u00C9clair\r\n"
            "          " +
                std::string(32, 'I') +
                "\r\n"
                "\r\n\f");
}

TEST_F(EmbosserTextTest, WithoutTranslationsTheLinesKeepOnlyTheirIndent) {
  const std::string text =
      EmbosserText({Entry(-1, -1, {2024, 3, 1}, false, "Rent", "1002", "March")}, narrow, calendar,
                   [](std::string_view) { return std::string(); });
  EXPECT_EQ(text,
            "\r\n"
            "-1.00 -1.00 03/01/24 -\r\n"
            "        \r\n"
            "        \r\n"
            "        \r\n"
            "\f");
}

TEST_F(EmbosserTextTest, APageHoldsTheLinesLeftAfterTheStartingLines) {
  // Three lines each: eight fill the 24 lines below the starting line.
  TransactionList list;
  for (int i = 0; i < 9; ++i)
    list.push_back(Entry(-1, 1, {2024, 3, 1}, false, "Shop " + std::to_string(i)));
  const auto pages = Pages(Text(list, narrow));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), 25u);
  EXPECT_EQ(pages[0][0], "");
  EXPECT_EQ(pages[0][23], "        Shop 7");
  EXPECT_EQ(pages[0][24], "");
  EXPECT_THAT(pages[1], ElementsAre("", "-1.00 +1.00 03/01/24 -", "        Shop 8", "", ""));
}

TEST_F(EmbosserTextTest, AnEntryThatDoesNotFitStartsTheNextPage) {
  // 27 lines with no starting line: eight entries of three lines leave three, too few for
  // an entry of four (its memo ends it, with no empty line after).
  TransactionList list;
  for (int i = 0; i < 8; ++i) list.push_back(Entry(-1, 1, {2024, 3, 1}, true, "Shop"));
  list.push_back(Entry(-1, 1, {2024, 3, 1}, true, "Landlord", "1002", "March rent"));
  const auto pages = Pages(Text(list, EmbosserPageGeometry{0, 34, 27, 0}));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), 25u);  // 24 lines and the empty rest after the last line end
  EXPECT_THAT(pages[1], ElementsAre("-1.00 +1.00 03/01/24 x", "        Landlord", "        1002",
                                    "        March rent", ""));
}

TEST_F(EmbosserTextTest, AnEntryTallerThanAPageStaysOnThePageItStarts) {
  braille = {{"Long", std::string(300, 'L')}};
  const auto pages =
      Pages(Text({Entry(-1, 1, {2024, 3, 1}, true, "Long")}, EmbosserPageGeometry{0, 34, 6, 1}));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0][0], "");
  EXPECT_EQ(pages[0][1], "-1.00 +1.00 03/01/24 x");
}

TEST_F(EmbosserTextTest, AmountWidthsFollowTheWidestTexts) {
  const std::string text = Text({Entry(-0.5, 123456.78, {2024, 3, 1}, false, "A"),
                                 Entry(99999.99, -0.25, {2024, 3, 2}, false, "B")},
                                narrow);
  const auto pages = Pages(text);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0][1], "    -0.50 +123456.78 03/01/24 -");
  EXPECT_EQ(pages[0][2], "            A");
  EXPECT_EQ(pages[0][4], "+99999.99      -0.25 03/02/24 -");
  EXPECT_EQ(pages[0][5], "                 B");
}

TEST_F(EmbosserTextTest, PayNamesAndMemosAreLowerCaseWithACapitalFirstLetter) {
  Text({Entry(1, 1, {2024, 3, 1}, false, "1ST BANK", "", "\u00C9CLAIR"),
        Entry(1, 1, {2024, 3, 1}, false,
              "\xFF"
              "ABC",
              "", "ann's share")},
       narrow);
  EXPECT_THAT(asked, ElementsAre("1st bank", "\u00C9clair",
                                 "\xFF"
                                 "abc",
                                 "Ann's share"));
}

}  // namespace
}  // namespace kexa
