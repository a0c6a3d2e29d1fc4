// Loading and saving whole QIF files.
#include "model/qif_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/file_messages.h"
#include "support/memory_files.h"
#include "support/test_clock.h"
#include "values/calendar.h"

namespace kexa {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(KEXA_TEST_DATA) + "/model/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> Payees(const QifFile& file) {
  std::vector<std::string> payees;
  for (const Transaction& t : file.transactions) payees.push_back(t.payee);
  return payees;
}

class QifFileTest : public testing::Test {
 protected:
  test::FixedClock clock{1718452800};  // 2024-06-15 12:00
  Calendar calendar{clock, "%m/%d/%y"};
  QifFile file{calendar};
  MemoryFiles files{MemoryFiles::Parents::Assumed};
};

struct HeaderCase {
  std::string text;
  bool ok;
  std::string message;
  std::string typeLine;
};

class QifHeaderTest : public QifFileTest, public testing::WithParamInterface<HeaderCase> {};

TEST_P(QifHeaderTest, FindsBankAndCardSections) {
  FileResult result = file.LoadText(GetParam().text);
  EXPECT_EQ(result.ok, GetParam().ok);
  EXPECT_EQ(result.message, GetParam().message);
  EXPECT_EQ(file.typeLine, GetParam().typeLine);
}

const std::string kRecord = "D01/05/04\nT-1\n^\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, QifHeaderTest,
    testing::Values(HeaderCase{"!Type:Bank\n" + kRecord, true, "", "!Type:Bank"},
                    HeaderCase{"!TYPE:BANK\n" + kRecord, true, "", "!TYPE:BANK"},
                    HeaderCase{"!Type:CCard \r\n" + kRecord, true, "", "!Type:CCard "},
                    HeaderCase{"!Type:Invst\n" + kRecord, false, std::string(kInvalidQifFile), ""},
                    HeaderCase{"!Type:Cat\nNFood\n^\n", false, std::string(kInvalidQifFile), ""},
                    HeaderCase{"", false, std::string(kInvalidQifFile), ""},
                    HeaderCase{"!Type:Bank", false, "", ""},
                    HeaderCase{"!Type:Bank" + std::string(2100, ' ') + "\n", false, "", ""},
                    HeaderCase{std::string(2048, 'x') + "!Type:Bank\n" + kRecord, false,
                               std::string(kInvalidQifFile), ""},
                    HeaderCase{std::string(1000, '\xE9') + "!Type:Bank\n" + kRecord, true, "",
                               "!Type:Bank"}));

TEST_F(QifFileTest, ReadsTheBankSectionsOfTheFirstType) {
  files.files["sections.qif"] = Fixture("sections.qif");
  ASSERT_TRUE(file.Load("sections.qif", files).ok);
  EXPECT_EQ(Payees(file), (std::vector<std::string>{"Grocer", "Paycheck", "Second bank section"}));
}

TEST_F(QifFileTest, EmptyTextAfterTheLastRecordAddsNothing) {
  ASSERT_TRUE(file.LoadText("!Type:Bank\r\nD01/05/04\r\nT-1\r\n^\r\n\r\n  \r\n").ok);
  EXPECT_EQ(file.transactions.size(), 1u);
}

TEST_F(QifFileTest, EveryLineEndReadsTheSame) {
  for (std::string ending : {"\r\n", "\n", "\r"}) {
    std::string text = "!Type:Bank" + ending + "D01/05/04" + ending + "T-1" + ending + "PA" +
                       ending + "^" + ending + "D01/06/04" + ending + "T2" + ending + "P" + ending +
                       "^" + ending;
    ASSERT_TRUE(file.LoadText(text).ok);
    EXPECT_EQ(Payees(file), (std::vector<std::string>{"A", "<no pay name>"}));
  }
}

// Long enough to be read in several parts: blank fields, unreadable records and records with
// control characters throughout, a section of another type in the middle when asked for,
// and a last record cut short.
struct LongText {
  std::string text = "!Type:Bank\n";
  std::vector<std::string> payees;
  int unreadable = 0;

  explicit LongText(bool otherSection) {
    constexpr int kRecords = 8000;
    for (int i = 0; i < kRecords; ++i) {
      if (otherSection && i == kRecords * 2 / 3) text += "!Type:Cat\nNGroceries\n^\n";
      const std::string payee = "Payee " + std::to_string(i) + (i % 499 == 0 ? "\x01." : ".");
      const bool readable = i % 997 != 0;
      text += "D01/" + std::to_string(10 + i / 700) + "/24\n" + (readable ? "T-1.25\n" : "") + "P" +
              payee + "\nMA memo long enough to need its own storage\n";
      if (i + 1 < kRecords) text += i % 1000 == 0 ? "^\n \n^\n" : "^\n";
      if (otherSection && i >= kRecords * 2 / 3) continue;
      if (!readable || i + 1 == kRecords) {
        ++unreadable;
      } else {
        payees.push_back(i % 499 == 0 ? "Payee " + std::to_string(i) + " ." : payee);
      }
    }
  }
};

TEST_F(QifFileTest, ALongTextReadsAsOneRecordAfterAnother) {
  for (bool otherSection : {false, true}) {
    const LongText expected(otherSection);
    ASSERT_TRUE(file.LoadText(expected.text).ok);
    EXPECT_EQ(Payees(file), expected.payees);
    EXPECT_EQ(file.unreadRecords, expected.unreadable);
    EXPECT_EQ(file.cutRecordDate ? calendar.FormatDate(*file.cutRecordDate) : "none",
              otherSection ? "none" : "01/21/24");
    EXPECT_EQ(calendar.FormatDate(file.transactions.back().date),
              otherSection ? "01/17/24" : "01/21/24");
  }
}

TEST_F(QifFileTest, TextIsUtf8OrWindows1252) {
  ASSERT_TRUE(file.LoadText("\xEF\xBB\xBF!Type:Bank\nD01/05/04\nT-1\nPCaf\xC3\xA9\n^\n").ok);
  EXPECT_EQ(Payees(file), (std::vector<std::string>{"Caf\xC3\xA9"}));
  ASSERT_TRUE(file.LoadText("!Type:Bank\nD01/05/04\nT-1\nPCaf\xE9 \x80\n^\n").ok);
  EXPECT_EQ(Payees(file), (std::vector<std::string>{"Caf\xC3\xA9 \xE2\x82\xAC"}));
}

TEST_F(QifFileTest, FailedLoadLeavesTheFileAsItWas) {
  ASSERT_TRUE(file.LoadText("!Type:CCard\n" + kRecord).ok);
  FileResult missing = file.Load("missing.qif", files);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, kUnableToOpenFile);
  files.files["unreadable.qif"] = "!Type:Bank\n";
  files.unreadable.insert("unreadable.qif");
  EXPECT_EQ(file.Load("unreadable.qif", files).message, kUnableToOpenFile);
  EXPECT_EQ(file.LoadText("!Type:Invst\n" + kRecord).message, kInvalidQifFile);
  EXPECT_FALSE(file.LoadText("!Type:Bank").ok);
  EXPECT_EQ(file.typeLine, "!Type:CCard");
  EXPECT_EQ(file.transactions.size(), 1u);
}

TEST_F(QifFileTest, SavesTheTypeLineAndEveryRecord) {
  ASSERT_TRUE(file.LoadText("!Type:CCard\nD01/05/04\nT-1\nNATM\n^\nD01/06/04\nT2\n^\n").ok);
  ASSERT_TRUE(file.Save("out.qif", files).ok);
  EXPECT_EQ(files.files["out.qif"],
            "!Type:Bank\r\nD01/05/04\r\nT-1.00\r\nC \r\nP\r\n^\r\n"
            "D01/06/04\r\nT2.00\r\nC \r\nP\r\n^\r\n");
}

TEST_F(QifFileTest, FailedSaveKeepsTheOldFile) {
  files.files["out.qif"] = "old";
  files.refused.insert("out.qif");
  file.transactions.resize(3);
  FileResult result = file.Save("out.qif", files);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Unable to save file.\nout.qif: Permission denied");
  EXPECT_EQ(files.files["out.qif"], "old");
}

TEST_F(QifFileTest, SavedBreakingCharactersKeepTheRecords) {
  file.transactions.resize(2);
  for (Transaction& t : file.transactions) {
    t.date = static_cast<DateValue>(SecondsOfDate(2004, 1, 5));
    t.payee = "A^B\n!Type:Cat";
    t.memo = "\r\n^\r\n";
  }
  QifFile reread(calendar);
  ASSERT_TRUE(reread.LoadText(file.SaveText()).ok);
  EXPECT_EQ(Payees(reread), (std::vector<std::string>{"A B !Type:Cat", "A B !Type:Cat"}));
}

}  // namespace
}  // namespace kexa
