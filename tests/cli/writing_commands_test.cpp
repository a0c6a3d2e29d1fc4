#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/posix/writer_lock.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// kexa-cli's commands that write an account, run on copies of tests/data/cli/documents
// with a home, data and configuration folder of their own.
class WritingCommandsTest : public testing::Test {
 protected:
  WritingCommandsTest() { fs::copy(fs::path(KEXA_TEST_DATA) / "cli/documents", folder); }

  std::string Environment() const {
    const std::string home = folder.string();
    return OnlyVariables(
        {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "XDG_DATA_HOME=" + home + "/data"});
  }
  CliRun Run(const std::vector<std::string>& words) {
    return RunKexaCliAfter("cd " + ShellWord(folder.string()) + " && " + Environment(), words);
  }
  std::string File(const std::string& name) const {
    return ReadWholeFile((folder / name).string());
  }
  static std::vector<std::string> Add(const std::string& payee) {
    return {"add", "checking.kxf", "--amount", "-1.25", "--payee", payee, "--date", "03/20/24"};
  }

  TempFolder temp{"cli-writing"};
  const fs::path& folder = temp.Path();
  const fs::path lists = folder / "data/Norvane/Kexa";
};

TEST_F(WritingCommandsTest, TwentyAddsAtOnceKeepAllTwenty) {
  std::string script = "cd " + ShellWord(folder.string()) + " && for i in $(seq 20); do (" +
                       Environment() + "LC_ALL=C " + ShellWord(KEXA_CLI_PATH) +
                       " add checking.kxf --amount -1 --payee \"Parallel $i\" --date 03/20/24"
                       " 2>err.$i; echo $? >status.$i) & done; wait";
  ASSERT_EQ(std::system(script.c_str()), 0);
  const std::string account = File("checking.kxf");
  for (int i = 1; i <= 20; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(File("status." + n), "0\n") << File("err." + n);
    EXPECT_THAT(account, HasSubstr("PParallel " + n + "\r\n"));
  }
}

TEST_F(WritingCommandsTest, WritesAreRefusedWhileTheProgramHoldsTheAccountAndReadsStillRun) {
  const std::string before = File("checking.kxf");
  auto program = TakeWriterLock((folder / "checking.kxf").string(), LockHolder::Program);
  ASSERT_NE(program, nullptr);
  const std::vector<std::vector<std::string>> writes = {
      Add("Refused"),
      {"import", "checking.kxf", "qif", "statement.qif"},
      {"post-due", "checking.kxf"},
      {"resave", "rent.kxf", "checking.kxf"}};
  for (const std::vector<std::string>& words : writes) {
    CliRun run = Run(words);
    EXPECT_EQ(run.status, 1) << words[0];
    EXPECT_EQ(run.err, "The account is open in another program.\n") << words[0];
  }
  EXPECT_EQ(File("checking.kxf"), before);
  EXPECT_EQ(Run({"info", "checking.kxf"}).status, 0);
  program.reset();
  EXPECT_EQ(Run(Add("Let in")).status, 0);
}

TEST_F(WritingCommandsTest, AReadOnlyAccountIsRefusedWithItsNameAndTheReason) {
  const std::string before = File("checking.kxf");
  fs::permissions(folder / "checking.kxf", fs::perms(0444));
  CliRun run = Run(Add("Refused"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Unable to save file.\nchecking.kxf: Permission denied\n");
  EXPECT_EQ(File("checking.kxf"), before);
}

// Saved, but one list not: a status of its own, so that a script does not run the
// command again and add the transactions twice.
TEST_F(WritingCommandsTest, AListThatCannotBeSavedAfterTheAccountGivesStatusThree) {
  ASSERT_EQ(Run(Add("First")).status, 0);
  fs::permissions(lists / "paynames.ini", fs::perms(0444));
  const std::string said = "Error writing pay names.\n" + (lists / "paynames.ini").string() +
                           ": Permission denied\nThe account was saved; the list above was not.\n";

  CliRun added = Run(Add("Second"));
  EXPECT_EQ(added.status, 3);
  EXPECT_EQ(added.err, said);
  EXPECT_THAT(File("checking.kxf"), HasSubstr("PSecond\r\n"));

  const std::string beforeImport = File("checking.kxf");
  CliRun imported = Run({"import", "checking.kxf", "qif", "statement.qif"});
  EXPECT_EQ(imported.status, 3);
  EXPECT_THAT(imported.err, HasSubstr(said));
  EXPECT_NE(File("checking.kxf"), beforeImport);
}

}  // namespace
}  // namespace kexa
