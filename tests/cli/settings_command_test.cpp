#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;

// kexa-cli run with nothing of the environment but HOME and XDG_CONFIG_HOME.
class SettingsCommandTest : public ::testing::Test {
 protected:
  SettingsCommandTest() { fs::create_directories(home / "config"); }

  CliRun Run(const std::vector<std::string>& words) {
    return RunKexaCliWithOnly(
        {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string()}, words);
  }

  std::vector<std::string> DefaultLines() const {
    std::vector<std::string> lines{"LoadWorkspace=1",
                                   "OpenToUserDir=1",
                                   "SelfVoicing2=1",
                                   "PrePostDays=0",
                                   "MaximizeDocuments=1",
                                   "Sounds=1",
                                   "HeadingMode=1",
                                   "HighlightRow=0",
                                   "LeftMarginType=0",
                                   "LineLengthType=0",
                                   "LinesPerPageType=0",
                                   "IncludeUncleared=0",
                                   "UseBankPayName=1",
                                   "UseBankItem=1",
                                   "UseBankMemo=1",
                                   "UseBankDate=1",
                                   "CreditsBeforeDebits=0",
                                   "HighContrast=0",
                                   "BackupPath=" + home.string()};
    for (int i = 0; i < 9; ++i) lines.push_back("L" + std::to_string(i) + "=" + std::to_string(i));
    for (int i = 0; i < 9; ++i) lines.push_back("CW" + std::to_string(i) + "=0");
    for (const char* line :
         {"F_Name=Clarent", "F_Height=-10", "F_Weight=400", "F_Italic=0", "F_CharSet=0",
          "CheckTemplateName=*Wallet", "BrailleTables=en-us-brf.dis,en-ueb-g2.ctb",
          "MoneyInWords=0", "BrailleDisplay=1"}) {
      lines.push_back(line);
    }
    return lines;
  }

  TempFolder temp{"cli-home"};
  const fs::path& home = temp.Path();
};

TEST_F(SettingsCommandTest, AFirstStartPrintsEveryDefaultInOrder) {
  CliRun run = Run({"settings"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(OutputLines(run.out), DefaultLines());
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(fs::exists(home / "config/Norvane")) << "reading writes nothing";
}

TEST_F(SettingsCommandTest, PrintsTheSettingsTheProgramStored) {
  fs::create_directories(home / "config/Norvane");
  std::ofstream(home / "config/Norvane/Kexa.conf")
      << "[Recent%20File%20List]\nFile1=/home/ann/a.kxf\n\n"
         "[Settings]\nCreditsBeforeDebits=1\nBackupPath=/media/ann/USB STICK\nL0=-2147483648\n"
         "L8=0\nPrePostDays=-7\nF_Name=\"Sans, with a name longer than thirty\"\nF_Italic=1\n";
  CliRun run = Run({"settings"});
  std::vector<std::string> expected = DefaultLines();
  expected[3] = "PrePostDays=-7";
  expected[16] = "CreditsBeforeDebits=1";
  expected[18] = "BackupPath=/media/ann/USB STICK";
  expected[37] = "F_Name=Sans, with a name longer than ";
  expected[40] = "F_Italic=1";
  EXPECT_EQ(OutputLines(run.out), expected);  // L0 and L8 both name column 0: the default layout

  std::ofstream(home / "config/Norvane/Kexa.conf") << "[Settings]\nL0=-2147483648\n";
  expected = DefaultLines();
  expected[19] = "L0=-2147483648";
  EXPECT_EQ(OutputLines(Run({"settings"}).out), expected);
}

TEST_F(SettingsCommandTest, TakesNoArguments) {
  CliRun run = Run({"settings", "extra"});
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.err, "The settings command takes no arguments.\n");
}

}  // namespace
}  // namespace kexa
