#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const std::string kRecordsNotRead = "1 records of this account could not be read.\n";

std::string NotAFile(const std::string& path) {
  return "Unable to open file.\n" + path + " is a folder, a device or a pipe, not a file.\n";
}

// kexa-cli in a folder of its own holding copies of tests/data/cli/documents, with a home
// of its own inside it, stopped after 10 seconds should it ever wait on a file.
class DamagedInputTest : public testing::Test {
 protected:
  DamagedInputTest() {
    fs::copy(fs::path(KEXA_TEST_DATA) / "cli/documents", folder);
    fs::create_directories(folder / "config");
  }

  CliRun Run(const std::vector<std::string>& words) {
    const std::string home = folder.string();
    const auto start = std::chrono::steady_clock::now();
    CliRun run =
        RunKexaCliAfter("cd " + ShellWord(home) + " && timeout 10 " +
                            OnlyVariables({"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                           "XDG_DATA_HOME=" + home + "/data"}),
                        words);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    return run;
  }
  std::string File(const std::string& name) { return ReadWholeFile((folder / name).string()); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }

  TempFolder temp{"cli-damaged"};
  const fs::path& folder = temp.Path();
};

TEST_F(DamagedInputTest, PipesAndDevicesAreRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((folder / "pipe.kxf").c_str(), 0600), 0);
  const std::string account = File("checking.kxf");
  const struct {
    std::vector<std::string> words;
    std::string err;
  } cases[] = {
      {{"register", "pipe.kxf"}, NotAFile("pipe.kxf")},
      {{"check", "/dev/zero"}, NotAFile("/dev/zero")},
      {{"import", "checking.kxf", "qif", "pipe.kxf"}, NotAFile("pipe.kxf")},
      {{"import", "checking.kxf", "qif", "/dev/urandom"}, NotAFile("/dev/urandom")},
      {{"import", "checking.kxf", "csv", "/dev/zero"}, NotAFile("/dev/zero")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.at(1) + " " + c.words.back());
    CliRun run = Run(c.words);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_EQ(File("checking.kxf"), account);
}

TEST_F(DamagedInputTest, ADamagedAccountIsSaidAndNotWrittenOver) {
  const std::string whole = File("checking.kxf");
  // The file cut inside its last record's amount.
  const std::string cut = whole.substr(0, whole.rfind("T") + 4);
  Write("checking.kxf", cut);

  CliRun shown = Run({"register", "checking.kxf"});
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.err, kRecordsNotRead);
  EXPECT_THAT(shown.out, HasSubstr("Corner Grocer"));

  CliRun added = Run({"add", "checking.kxf", "--amount", "-5", "--payee", "Cafe"});
  EXPECT_EQ(added.status, 1);
  EXPECT_THAT(added.err, HasSubstr(kRecordsNotRead));
  EXPECT_THAT(added.err, HasSubstr("checking.kxf.damaged"));
  EXPECT_EQ(File("checking.kxf"), cut);
  EXPECT_FALSE(fs::exists(folder / "checking.kxf.damaged"));

  CliRun checked = Run({"check", "checking.kxf"});
  EXPECT_EQ(checked.status, 1);
  EXPECT_EQ(checked.err, kRecordsNotRead);
  CliRun resaved = Run({"resave", "checking.kxf", "copy.kxf"});
  EXPECT_EQ(resaved.status, 1);
  EXPECT_FALSE(fs::exists(folder / "copy.kxf"));
}

TEST_F(DamagedInputTest, ABadLineOfThePayNameListKeepsTheNamesAfterIt) {
  fs::create_directories(folder / "data/Norvane/Kexa");
  Write("data/Norvane/Kexa/paynames.ini",
        "[Names]\r\n1=Alpha\r\n2=Beta\r\n3x=\r\n4=Gamma\r\n\r\n[Alpha]\r\nAmount=-1.00\r\n\r\n"
        "[Beta]\r\nAmount=-2.00\r\n\r\n[Gamma]\r\nAmount=-3.00\r\n\r\n");
  CliRun added = Run({"add", "checking.kxf", "--amount", "-5", "--payee", "Cafe"});
  ASSERT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(File("data/Norvane/Kexa/paynames.ini"),
            "[Names]\r\n1=Alpha\r\n2=Beta\r\n3=Cafe\r\n4=Gamma\r\n\r\n"
            "[Alpha]\r\nAmount=-1.00\r\n\r\n[Beta]\r\nAmount=-2.00\r\n\r\n"
            "[Cafe]\r\nAmount=-5.00\r\n\r\n[Gamma]\r\nAmount=-3.00\r\n\r\n");
}

bool HoldsControlCharacter(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) return true;
    if (byte == 0xC2 && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80) {
      return true;
    }
  }
  return false;
}

TEST_F(DamagedInputTest, NoControlCharacterReachesTheTerminal) {
  const std::string escape =
      "\x1b]0;owned\x07\x1b[2J\xC2\x9B"
      "31m\x7f";
  CliRun unknown = Run({escape});
  EXPECT_EQ(unknown.err, "Unknown command  ]0;owned  [2J 31m . Try kexa-cli --help.\n");

  // A file from another program holding them, read before they were kept out.
  std::string account = File("checking.kxf");
  account.replace(account.find("Corner Grocer"), 13, "Corner\x1b[5m\x07Grocer");
  Write("checking.kxf", account);
  CliRun shown = Run({"register", "checking.kxf"});
  EXPECT_EQ(shown.status, 0);
  EXPECT_THAT(shown.out, HasSubstr("Corner (5m Grocer"));
  CliRun added = Run({"add", "checking.kxf", "--amount", "-5", "--payee",
                      "Bell\x07"
                      "Cafe",
                      "--memo", "\x1b[1m"});
  EXPECT_EQ(added.status, 0) << added.err;
  CliRun again = Run({"register", "checking.kxf"});
  EXPECT_THAT(again.out, HasSubstr("Bell Cafe"));
  for (const CliRun* run : {&unknown, &shown, &added, &again}) {
    EXPECT_FALSE(HoldsControlCharacter(run->out + run->err));
  }
  std::string stored = File("checking.kxf");
  std::erase(stored, '\r');
  EXPECT_FALSE(HoldsControlCharacter(stored));
}

TEST_F(DamagedInputTest, AmountsNoBalanceCanHoldAreRefused) {
  const std::string account = File("checking.kxf");
  for (const char* amount : {"2000000000000", "1000000000", "-1000000000.00"}) {
    SCOPED_TRACE(amount);
    CliRun added = Run({"add", "checking.kxf", "--amount", amount, "--payee", "Big"});
    EXPECT_EQ(added.status, 1);
    EXPECT_EQ(added.err, "The amount entered is invalid.\n");
    CliRun made = Run({"new", "big.kxf", "--start-balance", amount});
    EXPECT_EQ(made.status, 1);
    EXPECT_EQ(made.err, "The amount entered is invalid.\n");
  }
  EXPECT_EQ(File("checking.kxf"), account);
  EXPECT_EQ(Run({"add", "checking.kxf", "--amount", "-999999999.99", "--payee", "Big"}).status, 0);
}

TEST_F(DamagedInputTest, NewStoresTextsAsTheyReadBack) {
  CliRun made = Run({"new", "savings.kxf", "--institution", "  Credit Union  ", "--comments",
                     " joint\x1b account ", "--account-number", "\t77 "});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(File("savings.kxf"),
            "{\r\n#ver 1.1\r\n#StartBal 0.00\r\n#MinBal 0.00\r\n#AccNum 77\r\n"
            "#inst Credit Union\r\n#comments joint  account\r\n#NextImport 01/01/80\r\n}\r\n");
}

}  // namespace
}  // namespace kexa
