#include "app/help_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/update_tool.h"
#include "platform/posix/posix_file_copier.h"
#include "support/scripted_shell.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

// Answers with scripted status codes and writes each call into the transcript.
class ScriptedUpdateTool final : public UpdateTool {
 public:
  ScriptedUpdateTool(Transcript& transcript, int check, int fetch, int apply,
                     std::optional<std::string> fetched)
      : transcript_(transcript), check_(check), fetch_(fetch), apply_(apply), fetched_(fetched) {}

  void Identify(const std::string& code, const std::string& name, std::uint32_t high,
                std::uint32_t low) override {
    transcript_.Add("identify " + code + " " + name + " " + std::to_string(high) + " " +
                    std::to_string(low));
  }
  void ReportStatus(int status) override { transcript_.Add("report " + std::to_string(status)); }
  int CheckUpdate() override { return Log("check", check_); }
  int FetchUpdate() override { return Log("fetch", fetch_); }
  int ApplyUpdate() override { return Log("apply", apply_); }
  std::optional<std::string> FetchedFile() override {
    transcript_.Add("fetched file");
    return fetched_;
  }
  void SetFolder(const std::string& folder) override { transcript_.Add("folder " + folder); }
  void FinishUpdate(const std::string& code) override { transcript_.Add("finish " + code); }

 private:
  int Log(const char* call, int status) {
    transcript_.Add(call);
    return status;
  }
  Transcript& transcript_;
  int check_;
  int fetch_;
  int apply_;
  std::optional<std::string> fetched_;
};

class HelpCommandsTest : public ::testing::Test {
 protected:
  std::vector<std::string>& Lines() { return test.transcript.lines; }
  void GiveTool(int check, int fetch, int apply, std::optional<std::string> fetched = {}) {
    shell.updateTool = std::make_unique<ScriptedUpdateTool>(test.transcript, check, fetch, apply,
                                                            std::move(fetched));
  }

  TestServices test;
  ScriptedShell shell{test.transcript};
  PosixFileCopier files;
  HelpCommands help{
      {test.services, test.ui, shell, files, "/opt/kexa", ProgramVersionNumbers{2, 1, 0, 15}}};
};

TEST_F(HelpCommandsTest, AboutShowsTheVersionAndTheEnginesText) {
  help.About();
  ASSERT_EQ(test.ui.aboutBoxes.size(), 1u);
  EXPECT_EQ(test.ui.aboutBoxes[0].versionLine, "Kexa version 2.1.0.15");
  EXPECT_EQ(test.ui.aboutBoxes[0].engineInformation, "Sona 1.0, voice English");

  HelpCommands unversioned{{test.services, test.ui, shell, files, "/opt/kexa", std::nullopt}};
  test.services.SetSpeechEngine(nullptr);
  unversioned.About();
  EXPECT_EQ(test.ui.aboutBoxes[1].versionLine, "");
  EXPECT_EQ(test.ui.aboutBoxes[1].engineInformation, "");
}

struct UpdateCase {
  const char* name;
  int check;
  int fetch;
  int apply;
  std::vector<std::string> after;  // the calls after identify and folder
};

class UpdateStatusTest : public HelpCommandsTest,
                         public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateStatusTest, EachStatusGoesOnStopsSilentlyOrIsReported) {
  const UpdateCase& c = GetParam();
  GiveTool(c.check, c.fetch, c.apply);
  help.CheckForUpdates();
  std::vector<std::string> expected = {"create update tool", "identify kx Kexa 131073 15",
                                       "folder /opt/kexa"};
  expected.insert(expected.end(), c.after.begin(), c.after.end());
  EXPECT_EQ(Lines(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, UpdateStatusTest,
    ::testing::Values(
        UpdateCase{"Applied",
                   0,
                   0,
                   0,
                   {"check", "fetch", "save all modified", "apply", "close application"}},
        UpdateCase{"NothingNew", 12, 0, 0, {"check"}},
        UpdateCase{"CheckSilent", 13, 0, 0, {"check"}},
        UpdateCase{"CheckFailed", 1, 0, 0, {"check", "report 1"}},
        UpdateCase{"FetchTwelveIsReported", 0, 12, 0, {"check", "fetch", "report 12"}},
        UpdateCase{"FetchSilent", 0, 13, 0, {"check", "fetch"}},
        UpdateCase{
            "ApplyFailed", 0, 0, 7, {"check", "fetch", "save all modified", "apply", "report 7"}}),
    [](const ::testing::TestParamInfo<UpdateCase>& param) { return param.param.name; });

TEST_F(HelpCommandsTest, RefusingToSaveDeletesTheFetchedFileAndKeepsTheProgramRunning) {
  TempFolder temp("update");
  const std::string fetched = (temp.Path() / "kexa-update.bin").string();
  std::ofstream(fetched) << "update";
  GiveTool(0, 0, 0, fetched);
  shell.saveAllAnswer = false;

  help.CheckForUpdates();

  EXPECT_EQ(Lines().back(), "fetched file");
  EXPECT_FALSE(std::filesystem::exists(fetched));
}

TEST_F(HelpCommandsTest, WithoutTheToolOrAMainWindow) {
  shell.mainWindow = false;
  help.CheckForUpdates();
  EXPECT_TRUE(Lines().empty());

  shell.mainWindow = true;
  help.CheckForUpdates();
  EXPECT_THAT(Lines(),
              ElementsAre("create update tool", "message: Unable to start the update tool."));
}

TEST_F(HelpCommandsTest, TheStartAfterAnUpdateFinishesItAndSaysTheVersion) {
  GiveTool(0, 0, 0);
  help.FinishUpdate();
  EXPECT_THAT(Lines(),
              ElementsAre("create update tool", "finish kx",
                          "message: Kexa has successfully been updated to version 2.1.0.15."));

  help.FinishUpdate();  // no tool the second time
  EXPECT_EQ(Lines().back(), "message: Kexa has successfully been updated to version 2.1.0.15.");
}

TEST(ProgramVersionTest, SplitsIntoTheHalvesTheUpdateToolIsGiven) {
  const ProgramVersionNumbers version{2, 1, 0, 15};
  EXPECT_EQ(VersionHigh(version), 0x00020001u);
  EXPECT_EQ(VersionLow(version), 0x0000000Fu);
  EXPECT_EQ(FormatProgramVersion(version), "2.1.0.15");
}

}  // namespace
}  // namespace kexa
