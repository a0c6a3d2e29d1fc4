#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace kexa {
namespace {

std::string Data(const std::string& name) { return std::string(KEXA_TEST_DATA) + "/" + name; }

const std::string kSampleCheck =
    "version: 1.1\n"
    "starting balance: 1500.00\n"
    "minimum balance: 100.00\n"
    "account number: 0042-778812\n"
    "institution: Hometown Credit Union\n"
    "comments: Household checking\n"
    "next import: 03/01/04\n"
    "register records: 3\n"
    "bank records: 1\n";

TEST(CheckCommandTest, PrintsPropertiesAndRecordCounts) {
  CliRun run = RunKexaCli({"check", Data("cli/sample.kxf")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kSampleCheck);
  EXPECT_EQ(run.err, "");
}

TEST(CheckCommandTest, Windows1252FileIsShownInUtf8) {
  CliRun run = RunKexaCli({"check", Data("model/windows1252.kxf")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "version: 1.1\nstarting balance: 250.00\nminimum balance: 25.00\naccount number: 0042\n"
            "institution: Cr\xC3\xA9"
            "dit Mutuel\ncomments: Compte \xE2\x82\xAC ch\xC3\xA8ques\n"
            "next import: 03/01/04\nregister records: 1\nbank records: 0\n");
}

struct FailureCase {
  std::vector<std::string> words;
  std::string err;
};

class AccountCommandFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(AccountCommandFailureTest, MessageOnStandardErrorAndStatusOne) {
  CliRun run = RunKexaCli(GetParam().words);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccountCommandFailureTest,
    testing::Values(FailureCase{{"check"}, "Give one account file.\n"},
                    FailureCase{{"check", "a.kxf", "b.kxf"}, "Give one account file.\n"},
                    FailureCase{{"check", Data("cli/missing.kxf")}, "Unable to open file.\n"},
                    FailureCase{{"check", Data("cli")},
                                "Unable to open file.\n" + Data("cli") +
                                    " is a folder, a device or a pipe, not a file.\n"},
                    FailureCase{{"check", Data("model/sections.qif")},
                                "The specified file is not a valid Kexa file.\n"},
                    FailureCase{{"check", Data("cli/newer.kxf")},
                                "This version of Kexa cannot open the specified file.\n"
                                "The file was created with a newer version of Kexa.\n"},
                    FailureCase{{"resave", Data("cli/sample.kxf")},
                                "Give the account file to read and the file to write.\n"},
                    FailureCase{{"resave", Data("cli/newer.kxf"), "/nonexistent/out.kxf"},
                                "This version of Kexa cannot open the specified file.\n"
                                "The file was created with a newer version of Kexa.\n"},
                    FailureCase{{"resave", Data("cli/sample.kxf"), "/nonexistent/folder/out.kxf"},
                                "Unable to save file.\n"
                                "/nonexistent/folder/out.kxf: No such file or directory\n"}));

TEST(ResaveCommandTest, WritesTheAccountAgain) {
  std::string out = NewTempFile("resaved.kxf");
  CliRun run = RunKexaCli({"resave", Data("cli/sample.kxf"), out});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadWholeFile(out), ReadWholeFile(Data("cli/sample.kxf")));
  std::remove(out.c_str());
}

TEST(ResaveCommandTest, FailedSaveKeepsTheOldFile) {
  std::string out = NewTempFile("kept.kxf");
  {
    std::ofstream file(out, std::ios::binary);
    file << "old content";
  }
  CliRun run = RunKexaCli({"resave", Data("cli/newer.kxf"), out});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(ReadWholeFile(out), "old content");
  std::remove(out.c_str());
}

TEST(WordsCommandTest, AmountInWords) {
  CliRun run = RunKexaCli({"words", "1234.56"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "One Thousand Two Hundred Thirty-Four and 56/100\n");
  EXPECT_EQ(run.err, "");
}

TEST(HelpTest, ListsEveryCommandAndTheDateFormatOption) {
  CliRun run = RunKexaCli({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* command :
       {"words", "amount", "date", "check", "resave", "new", "info", "register", "add", "import",
        "export", "summary", "post-due", "emboss", "settings"}) {
    EXPECT_NE(run.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
  }
  EXPECT_NE(run.out.find("--date-format F"), std::string::npos);
  EXPECT_EQ(RunKexaCli({}).status, 1);
}

}  // namespace
}  // namespace kexa
