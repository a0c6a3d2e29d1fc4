#include "model/account_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/account_version.h"
#include "model/file_messages.h"
#include "model/file_text.h"
#include "model/recurrence.h"
#include "support/memory_files.h"
#include "support/test_clock.h"
#include "values/calendar.h"
#include "values/date_value.h"

namespace kexa {
namespace {

const std::string kEmptyAccount =
    "{\r\n#ver 1.1\r\n#StartBal 0.00\r\n#MinBal 0.00\r\n#NextImport 01/01/80\r\n}\r\n";

// A header block with the given lines between the version line and "}".
std::string Header(const std::string& lines) { return "{\n#ver 1.1\n" + lines + "}\n"; }

DateValue Date(int year, int month, int day) {
  return static_cast<DateValue>(SecondsOfDate(year, month, day));
}

class AccountFileTest : public testing::Test {
 protected:
  // The one transaction of a file whose only record has these lines.
  Transaction ReadRecord(const std::string& lines) {
    EXPECT_TRUE(file.LoadText(Header("") + "D01/05/04\nT-1\n" + lines + "^\n").ok);
    EXPECT_EQ(file.transactions.size(), 1u);
    return file.transactions.empty() ? Transaction{} : file.transactions[0];
  }

  test::FixedClock clock{1718452800};  // 2024-06-15 12:00
  Calendar calendar{clock, "%d.%m.%y"};
  AccountFile file{calendar};
  MemoryFiles files{MemoryFiles::Parents::Assumed};
};

TEST_F(AccountFileTest, EmptyAccountIsTheHeaderBlock) {
  EXPECT_EQ(file.SaveText(), kEmptyAccount);
  file.header.AccNum = "0042";
  file.header.Inst = "Credit Union";
  file.header.Comments = "Household";
  file.header.StartBal = 1500.5_money;
  file.header.MinBal = -20_money;
  EXPECT_EQ(file.SaveText(),
            "{\r\n#ver 1.1\r\n#StartBal 1500.50\r\n#MinBal -20.00\r\n#AccNum 0042\r\n"
            "#inst Credit Union\r\n#comments Household\r\n#NextImport 01/01/80\r\n}\r\n");
}

TEST_F(AccountFileTest, RecordsAreLedByTheirZLines) {
  Transaction check;
  check.date = Date(2004, 1, 5);
  check.amount = -12.34_money;
  check.payee = "Grocer";
  check.item = "ATM";
  Transaction rent;
  rent.date = Date(2004, 1, 1);
  rent.amount = -500_money;
  rent.bank = 1;
  rent.SetRecurType(kRecurMonthly);
  rent.actualDay = Date(2004, 1, 5);
  rent.SetCleared(true);
  file.transactions = {check, rent};
  EXPECT_EQ(file.SaveText(),
            kEmptyAccount +
                "ZBT 0\r\nD01/05/04\r\nT-12.34\r\nC \r\nPGrocer\r\nNATM\r\n^\r\n"
                "ZBT 1\r\nZRecurType 4\r\nZPrePost 0\r\nZPrefDay 1\r\nZPrefDay2 1\r\nZWeekend 0\r\n"
                "ZXDays 21\r\nZActualDay 1073260800\r\nD01/01/04\r\nT-500.00\r\nCX\r\nP\r\n^\r\n");
}

struct HeaderCase {
  std::string lines;
  AccountHeader header;
};

AccountHeader WithHeader(void (*change)(AccountHeader&)) {
  AccountHeader header;
  header.Version = 65537;
  change(header);
  return header;
}

class AccountHeaderTest : public AccountFileTest, public testing::WithParamInterface<HeaderCase> {};

TEST_P(AccountHeaderTest, KeysInAnyCaseValuesTrimmed) {
  ASSERT_TRUE(file.LoadText(Header(GetParam().lines)).ok) << GetParam().lines;
  EXPECT_EQ(file.header, GetParam().header) << GetParam().lines;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccountHeaderTest,
    testing::Values(
        HeaderCase{"#startbal 12.5\n#MINBAL -3\n", WithHeader([](AccountHeader& h) {
                     h.StartBal = 12.5_money;
                     h.MinBal = -3_money;
                   })},
        HeaderCase{"#comments   two  words  \n",
                   WithHeader([](AccountHeader& h) { h.Comments = "two  words"; })},
        HeaderCase{"#\tInst\t Bank of Maple Street \n",
                   WithHeader([](AccountHeader& h) { h.Inst = "Bank of Maple Street"; })},
        HeaderCase{"#AccNum " + std::string(40, '7') + "\n",
                   WithHeader([](AccountHeader& h) { h.AccNum = std::string(31, '7'); })},
        HeaderCase{"#nextimport  whenever \n",
                   WithHeader([](AccountHeader& h) { h.NextImport = "whenever"; })},
        HeaderCase{"#VER 1.00000000000009\n",  // the first 15 characters count
                   WithHeader([](AccountHeader& h) { h.Version = 65536; })},
        HeaderCase{"#StartBal inf\n#MinBal 1e999\n", WithHeader([](AccountHeader&) {})},
        HeaderCase{"#StartBal $5\n", WithHeader([](AccountHeader&) {})},
        HeaderCase{"#x\n# inst Space first\n#inst\n#unknown 5\nnot a key line\n",
                   WithHeader([](AccountHeader&) {})}));

struct VersionCase {
  std::string text;
  std::uint32_t version;
  bool readable;
};

class AccountVersionTest : public AccountFileTest,
                           public testing::WithParamInterface<VersionCase> {};

TEST_P(AccountVersionTest, MajorVersionOneAtMost) {
  EXPECT_EQ(VersionNumber(GetParam().text), GetParam().version) << GetParam().text;
  FileResult result = file.LoadText("{\n#ver " + GetParam().text + "\n}\n");
  EXPECT_EQ(result.ok, GetParam().readable) << GetParam().text;
  EXPECT_EQ(result.message, GetParam().readable ? "" : kNewerAccountFile);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccountVersionTest,
    testing::Values(VersionCase{"1.1", 65537, true}, VersionCase{"1", 65536, true},
                    VersionCase{"1.", 65536, true}, VersionCase{"1.9", 65545, true},
                    VersionCase{"0.9", 9, true}, VersionCase{"1.2.3", 65538, true},
                    VersionCase{"2.0", 131072, false}, VersionCase{"0", 0, false},
                    VersionCase{"abc", 0, false}, VersionCase{"-1", 0xFFFF0000, false},
                    VersionCase{"65537.1", 65537, true}, VersionCase{"1.x", 65536, true}));

TEST_F(AccountFileTest, BlockWithoutVersionIsRefusedAsNewer) {
  FileResult result = file.LoadText("{\n#StartBal 5\n}\n");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, kNewerAccountFile);
}

class AccountNotValidTest : public AccountFileTest,
                            public testing::WithParamInterface<std::string> {};

TEST_P(AccountNotValidTest, NeedsTheBlockFromTheFirstCharacter) {
  FileResult result = file.LoadText(GetParam());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, kInvalidAccountFile);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccountNotValidTest,
                         testing::Values("", "{", " {\n#ver 1.1\n}\n", "{ \n#ver 1.1\n}\n",
                                         "{\n#ver 1.1\n", "{\n#ver 1.1\n} \n", "{\n#ver 1.1\n}",
                                         "!Type:Bank\nD01/05/04\nT1\n^\n"));

struct ZCase {
  std::string lines;
  void (*expect)(const Transaction&);
};

class AccountZLineTest : public AccountFileTest, public testing::WithParamInterface<ZCase> {};

TEST_P(AccountZLineTest, RecurrenceIsKeptInRange) {
  GetParam().expect(ReadRecord(GetParam().lines));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccountZLineTest,
    testing::Values(
        ZCase{"ZXDays 0\nZPrePost 120\nZWeekend 7\nZPrefDay 0\nZPrefDay2 45\n",
              [](const Transaction& read) {
                EXPECT_EQ(read.xDays, 1);
                EXPECT_EQ(read.prePost, 90);
                EXPECT_EQ(read.weekend, 2);
                EXPECT_EQ(read.prefDay, 1);
                EXPECT_EQ(read.prefDay2, 31);
              }},
        ZCase{"ZXDays 5000\nZPrePost -4\nZWeekend -1\nZPrefDay 17\n",
              [](const Transaction& read) {
                EXPECT_EQ(read.xDays, 2000);
                EXPECT_EQ(read.prePost, 0);
                EXPECT_EQ(read.weekend, 0);
                EXPECT_EQ(read.prefDay, 17);
              }},
        ZCase{"ZPrePost 65626\nZXDays 65537\n",  // cut to 16 bits first: 90 and 1
              [](const Transaction& read) {
                EXPECT_EQ(read.prePost, 90);
                EXPECT_EQ(read.xDays, 1);
              }},
        ZCase{"ZRecurType 12\n", [](const Transaction& read) { EXPECT_EQ(read.recurType, 9); }},
        ZCase{"ZRecurType -3\n",
              [](const Transaction& read) {
                EXPECT_EQ(read.recurType, 0);
                EXPECT_EQ(read.StatusText(), "---");
              }},
        ZCase{"ZRecurType 4\n",
              [](const Transaction& read) {
                EXPECT_EQ(read.recurType, kRecurMonthly);
                EXPECT_EQ(read.StatusText(), "-R-");
              }},
        ZCase{"zrecurtype 4\nZ RecurType 4\nZRecurType\nZRecurType \nZRecurtype 4\n",
              [](const Transaction& read) { EXPECT_EQ(read.recurType, 0); }},
        ZCase{"ZBT 5\nZActualDay 1073260800\n",
              [](const Transaction& read) {
                EXPECT_EQ(read.bank, 1);
                EXPECT_EQ(read.actualDay.Seconds(), 1073260800);
              }},
        ZCase{"ZBT 1\nZBT x\n", [](const Transaction& read) { EXPECT_EQ(read.bank, 0); }},
        ZCase{"ZRecurType 3\nZPrefDay 20\nZPrefDay2 10\n",
              [](const Transaction& read) {
                EXPECT_EQ(read.recurType, 0);
                EXPECT_EQ(read.StatusText(), "---");
              }},
        ZCase{"ZRecurType 3\nZPrefDay 10\nZPrefDay2 10\n",
              [](const Transaction& read) { EXPECT_EQ(read.recurType, 0); }},
        ZCase{"ZRecurType 3\nZPrefDay 10\nZPrefDay2 20\n",
              [](const Transaction& read) { EXPECT_EQ(read.recurType, kRecurSemimonthly); }}));

TEST_F(AccountFileTest, DatesAreAlwaysMonthDayYear) {
  Transaction t = ReadRecord("");
  EXPECT_EQ(t.date, Date(2004, 1, 5));
  EXPECT_EQ(calendar.ShortDateFormat(), "%d.%m.%y");
}

TEST_F(AccountFileTest, RecordsWithoutUsableDateAreDropped) {
  std::string body =
      "ZBT 0\nD01/01/70\nT-1\n^\nZBT 0\nD01/01/38\nT-2\n^\nZBT 0\nD13/05/04\nT-3\n^\n"
      "ZBT 0\nD12/31/37\nT-4\n^\n";
  ASSERT_TRUE(file.LoadText(Header("") + body).ok);
  ASSERT_EQ(file.transactions.size(), 1u);
  EXPECT_EQ(file.transactions[0].date, Date(2037, 12, 31));
}

TEST_F(AccountFileTest, RecordsSharingADateEachHaveIt) {
  std::string body;
  for (const char* date : {"12/31/37", "13/05/04", "13/05/04", "12/31/37", "12/30/37"}) {
    body += std::string("ZBT 0\nD") + date + "\nT-1\n^\n";
  }
  ASSERT_TRUE(file.LoadText(Header("") + body).ok);
  ASSERT_EQ(file.transactions.size(), 3u);
  EXPECT_EQ(file.transactions[0].date, Date(2037, 12, 31));
  EXPECT_EQ(file.transactions[1].date, Date(2037, 12, 31));
  EXPECT_EQ(file.transactions[2].date, Date(2037, 12, 30));
  EXPECT_EQ(file.unreadRecords, 2);
}

TEST_F(AccountFileTest, ListMembershipComesFromZbt) {
  std::string body =
      "ZBT 1\nD01/05/04\nT-1\nPbank first\n^\nZBT 0\nD01/05/04\nT-2\nP[Savings]\n^\n";
  ASSERT_TRUE(file.LoadText(Header("") + body).ok);
  ASSERT_EQ(file.transactions.size(), 2u);
  EXPECT_EQ(file.transactions[0].bank, 1);
  EXPECT_EQ(file.transactions[1].bank, 0);
  EXPECT_EQ(file.transactions[1].payee, "(Savings)");
}

TEST_F(AccountFileTest, HeaderValuesThatLookLikeTheEndOfTheBlock) {
  file.header.Inst = "Bank }";
  file.header.Comments = "see {note}";
  file.header.NextImport = "03/01/04";
  AccountFile reread(calendar);
  ASSERT_TRUE(reread.LoadText(file.SaveText()).ok);
  EXPECT_EQ(reread.header.Inst, "Bank }");
  EXPECT_EQ(reread.header.Comments, "see {note}");
  EXPECT_EQ(reread.header.NextImport, "03/01/04");
}

TEST_F(AccountFileTest, BreakingCharactersInHeaderValuesBecomeBlanks) {
  file.header.AccNum = "12^34";
  file.header.Comments = "line one\r\n}\r\n#NextImport 12/31/99";
  std::string text = file.SaveText();
  EXPECT_NE(text.find("#AccNum 12 34\r\n"), std::string::npos);
  AccountFile reread(calendar);
  ASSERT_TRUE(reread.LoadText(text).ok);
  EXPECT_EQ(reread.header.Comments, "line one  }  #NextImport 12/31/99");
  EXPECT_EQ(reread.header.NextImport, "01/01/80");
}

// Records are read where they lie in the file, not from a decoded copy of it: what they
// give is what the decoded text with LF line ends gives.
TEST_F(AccountFileTest, RecordsReadInPlaceAsFromTheDecodedText) {
  const std::string header = "{\r\n#ver 1.1\r\n#inst Bank\x01One\r\n}\r\n";
  const std::string record = "ZBT 0\r\nD01/05/04\r\nT-1\r\nPShop\r\n";
  const std::string cases[] = {
      header + record + "^\r\n" + record + "^\r\n",
      header +
          "ZBT 1\r\nD01/\x01"
          "05/04\r\nT-1\r\nPA\x07"
          "B\r\nM\xC2\x85memo\r\n^\r\n",
      header + "ZBT 0\r\nD01/05/04\r\nT-1\r\nPA\rB\r\n^\r\nZBT 0\r\nD01/05/04\rT-2\r\r\n^\r",
      header + record + "^\r\n" + record,
      header + record + "\r^\r\n\r\n",
      header + record + "ZRecurType 1\r\nZXDays \r\n^\r\n",
      "{\n#ver 1.1\n}\n" + std::string(600, ' ') +
          "\nZBT 0\nD01/05/04\nT-1\nPA\rB\r\nZXDays \r\n^\n",
      "{\r#ver 1.1\r}\rZBT 0\rD01/05/04\rT-1\rPA\x01\r^\r",
      "\xEF\xBB\xBF{\r\n#ver 1.1\r\n}\r\nZBT 0\r\nD01/05/04\r\nT-1\r\nPCaf\xE9\r\n^\r\n",
  };
  for (const std::string& text : cases) {
    AccountFile expected(calendar);
    ASSERT_TRUE(expected.LoadText(DecodeFileLines(text)).ok) << text;
    AccountFile read(calendar);
    ASSERT_TRUE(read.LoadText(text).ok) << text;
    EXPECT_EQ(read.SaveText(), expected.SaveText()) << text;
    EXPECT_EQ(read.unreadRecords, expected.unreadRecords) << text;
    EXPECT_EQ(read.cutRecordDate, expected.cutRecordDate) << text;
  }
}

TEST_F(AccountFileTest, FailedLoadLeavesTheAccountAsItWas) {
  ASSERT_TRUE(file.LoadText(Header("#inst First\n") + "ZBT 0\nD01/05/04\nT-1\n^\n").ok);
  EXPECT_FALSE(file.LoadText("{\n#ver 2.0\n#inst Second\n}\nZBT 0\nD01/05/04\nT-1\n^\n^\n").ok);
  EXPECT_FALSE(file.LoadText("not an account").ok);
  EXPECT_FALSE(file.Load("missing.kxf", files).ok);
  EXPECT_EQ(file.header.Inst, "First");
  EXPECT_EQ(file.transactions.size(), 1u);
}

TEST_F(AccountFileTest, LoadReplacesTheWholeHeader) {
  ASSERT_TRUE(file.LoadText(Header("#inst First\n#comments note\n")).ok);
  ASSERT_TRUE(file.LoadText(Header("#inst Second\n")).ok);
  EXPECT_EQ(file.header.Inst, "Second");
  EXPECT_EQ(file.header.Comments, "");
}

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(KEXA_TEST_DATA) + "/model/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(AccountFileTest, Windows1252FileIsReadAsUtf8) {
  files.files["old.kxf"] = Fixture("windows1252.kxf");
  ASSERT_TRUE(file.Load("old.kxf", files).ok);
  EXPECT_EQ(file.header.Inst,
            "Cr\xC3\xA9"
            "dit Mutuel");
  EXPECT_EQ(file.header.Comments, "Compte \xE2\x82\xAC ch\xC3\xA8ques");
  ASSERT_EQ(file.transactions.size(), 1u);
  EXPECT_EQ(file.transactions[0].payee, "Caf\xC3\xA9 Am\xC3\xA9lie");
  EXPECT_EQ(file.transactions[0].memo, "na\xC3\xAFve");
  ASSERT_TRUE(file.Save("new.kxf", files).ok);
  EXPECT_NE(files.files["new.kxf"].find("PCaf\xC3\xA9 Am\xC3\xA9lie\r\n"), std::string::npos);
}

TEST_F(AccountFileTest, FailedSaveKeepsTheOldFile) {
  files.files["account.kxf"] = kEmptyAccount;
  files.refused.insert("account.kxf");
  file.header.Inst = "changed";
  FileResult result = file.Save("account.kxf", files);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Unable to save file.\naccount.kxf: Permission denied");
  EXPECT_EQ(files.files["account.kxf"], kEmptyAccount);
}

}  // namespace
}  // namespace kexa
