#include "app/ckx_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "app/memory_profile_store.h"
#include "app/program_version.h"
#include "app/update_tool.h"
#include "app/workspace.h"
#include "contracts/braille_translator.h"
#include "contracts/settings_pages.h"
#include "lists/reference_lists.h"
#include "platform/posix/posix_file_copier.h"
#include "printing/check_template_names.h"
#include "printing/check_templates.h"
#include "support/home_on_disk_test.h"
#include "support/scripted_shell.h"
#include "support/test_clock.h"
#include "support/test_services.h"
#include "values/calendar.h"
#include "values/date_value.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CKXAppTest : public HomeOnDiskTest {
 protected:
  CKXAppTest() { disk.AddFolder(kProgramFolder); }

  std::vector<std::string>& Lines() { return test.transcript.lines; }

  TestServices test;
  UserFolders folders{disk, disk, environment, kProgramFolder, test.ui};
  ReferenceLists lists{disk, disk, folders, test.ui};
  MemoryProfileStore profile;
  test::FixedClock clock{1704067200 + 3600};
  Calendar calendar{clock, "M/d/yyyy"};
  ScriptedShell shell{test.transcript};
  PosixFileCopier copier;
  CheckTemplates templates{disk, disk, disk, folders, test.ui};
  CKXApp app{{profile, environment, calendar, test.services, lists, test.ui, shell, templates,
              folders, disk, copier}};
};

TEST_F(CKXAppTest, StartsInOrderAndSavesListsAndSettingsAtExit) {
  profile.WriteInteger("Settings", "Sounds", 0);
  ASSERT_TRUE(app.InitInstance(CommandLine{}));
  EXPECT_THAT(Lines(), ElementsAre("create main frame", "load speech engine", "create recorder",
                                   "new document", "show main frame", "create braille module"));
  EXPECT_TRUE(app.Initialised());
  EXPECT_EQ(app.Shared().newTransactionDate, calendar.Today());
  EXPECT_FALSE(test.services.SoundsOn());
  EXPECT_EQ(disk.files.count(kUserDataFolder + "/items.ini"), 0u);

  app.CurrentSettings().highlightRow = 1;
  lists.Items().StoreItem("Dinner");
  app.ExitInstance();
  EXPECT_EQ(profile.ReadInteger("Settings", "HighlightRow"), 1);
  EXPECT_EQ(disk.files.count(kUserDataFolder + "/items.ini"), 1u);
}

TEST_F(CKXAppTest, ASecondCopyHandsOverItsFilesAndWritesNothing) {
  shell.otherCopy = true;
  EXPECT_FALSE(app.InitInstance(CommandLine{{"/home/ann/a.kxf", "/home/ann/b.kxf"}, false}));
  app.ExitInstance();
  EXPECT_THAT(Lines(), ElementsAre("activate running copy /home/ann/a.kxf /home/ann/b.kxf"));
  EXPECT_FALSE(app.Initialised());
  EXPECT_THAT(profile.Entries("Settings"), IsEmpty());
}

TEST_F(CKXAppTest, ASpeechEngineFailureEndsStartUpButTheSettingsAreStillSaved) {
  shell.engineFailure = "Unable to load SONA.\nPlease reinstall the program.";
  EXPECT_FALSE(app.InitInstance(CommandLine{}));
  app.ExitInstance();
  EXPECT_THAT(Lines(), ElementsAre("create main frame", "load speech engine",
                                   "message: Unable to load SONA.\nPlease reinstall the program."));
  EXPECT_EQ(profile.ReadInteger("Settings", "SelfVoicing2"), 1);
}

TEST_F(CKXAppTest, NoMainFrameEndsStartUpSilently) {
  shell.frameCreated = false;
  EXPECT_FALSE(app.InitInstance(CommandLine{}));
  EXPECT_THAT(Lines(), ElementsAre("create main frame"));
}

TEST_F(CKXAppTest, StartUpGoesOnWithoutTheRecorderObject) {
  shell.recorderCreated = false;
  EXPECT_TRUE(app.InitInstance(CommandLine{}));
  EXPECT_THAT(Lines(), ElementsAre("create main frame", "load speech engine", "create recorder",
                                   "message: Unable to create an instance of the recorder object.",
                                   "new document", "show main frame", "create braille module"));
}

TEST_F(CKXAppTest, TheBrailleModuleComesLastOnTheStoredTablesAndTranslatesUntilExit) {
  profile.WriteString("Settings", "BrailleTables", "de-g1.ctb");
  shell.brailleTable = {{"Grocer", ",GROC]"}};
  ASSERT_TRUE(app.InitInstance(CommandLine{}));
  EXPECT_EQ(Lines().back(), "create braille module");
  EXPECT_EQ(shell.tablesAsked, "de-g1.ctb");
  EXPECT_EQ(app.BrailleTranslate("Grocer"), ",GROC]");
  EXPECT_EQ(app.BrailleTranslate("Rent"), "");
  app.ExitInstance();
  EXPECT_EQ(app.BrailleTranslate("Grocer"), "");
}

TEST_F(CKXAppTest, StartUpGoesOnWithoutTheBrailleModuleWhoseTranslationsAreEmpty) {
  shell.brailleModuleMade = false;
  EXPECT_TRUE(app.InitInstance(CommandLine{}));
  EXPECT_EQ(Lines().back(), "message: Unable to initialize Dotwise module.");
  EXPECT_EQ(app.BrailleTranslate("Grocer"), "");
}

TEST_F(CKXAppTest, TheStoredSelfVoicingModeIsAppliedWithoutAnnouncement) {
  profile.WriteInteger("Settings", "SelfVoicing2", 2);
  ASSERT_TRUE(app.InitInstance(CommandLine{}));
  EXPECT_TRUE(test.services.HookRunning());
  EXPECT_THAT(test.engine.calls, ElementsAre("start hook"));
}

TEST_F(CKXAppTest, AHookThatCannotStartTurnsTheModeOff) {
  profile.WriteInteger("Settings", "SelfVoicing2", 2);
  test.engine.startHookResult = 1;
  ASSERT_TRUE(app.InitInstance(CommandLine{}));
  EXPECT_EQ(app.CurrentSettings().selfVoicingMode, SelfVoicingMode::Off);
  EXPECT_TRUE(app.IsCommandChecked(CommandId::SelfVoicingOff));
}

TEST_F(CKXAppTest, SelfVoicingCommandsSwitchTheModeAndSayIt) {
  ASSERT_TRUE(app.InitInstance(CommandLine{}));
  Lines().clear();
  EXPECT_TRUE(app.IsCommandChecked(CommandId::SelfVoicingOffIfReader));
  app.RunCommand(CommandId::StepSelfVoicing);
  EXPECT_TRUE(app.IsCommandChecked(CommandId::SelfVoicingOn));
  EXPECT_FALSE(app.IsCommandChecked(CommandId::SelfVoicingOffIfReader));
  test.screenReader.running = true;
  app.RunCommand(CommandId::SelfVoicingOffIfReader);
  app.RunCommand(CommandId::StepSelfVoicing);
  app.RunCommand(CommandId::SelfVoicingOff);
  EXPECT_THAT(Lines(), ElementsAre("forced: voice on", "reader: voice off if screen reader running",
                                   "forced: voice on", "reader: voice off"));
  EXPECT_TRUE(app.IsCommandChecked(CommandId::SelfVoicingOff));
}

// Mode 1 follows a screen reader that starts and quits while the program runs, silently;
// the other modes stay as they are.
TEST_F(CKXAppTest, SelfVoicingOffWhileAScreenReaderRunsFollowsItStartingAndQuitting) {
  ASSERT_TRUE(app.InitInstance(CommandLine{}));
  ASSERT_TRUE(test.services.HookRunning());
  Lines().clear();
  test.screenReader.running = true;
  app.FollowScreenReader();
  EXPECT_FALSE(test.services.HookRunning());
  test.screenReader.running = false;
  app.FollowScreenReader();
  EXPECT_TRUE(test.services.HookRunning());
  EXPECT_THAT(Lines(), IsEmpty());
  app.RunCommand(CommandId::SelfVoicingOn);
  test.screenReader.running = true;
  app.FollowScreenReader();
  EXPECT_TRUE(test.services.HookRunning());
  app.RunCommand(CommandId::SelfVoicingOff);
  test.screenReader.running = false;
  app.FollowScreenReader();
  EXPECT_FALSE(test.services.HookRunning());
  EXPECT_EQ(app.CurrentSettings().selfVoicingMode, SelfVoicingMode::Off);
}

TEST_F(CKXAppTest, AdjustVoiceAndHelpTopicsGoToTheEngineAndARefusedManualBeeps) {
  ASSERT_TRUE(app.InitInstance(CommandLine{}));
  test.engine.calls.clear();
  Lines().clear();
  app.RunCommand(CommandId::AdjustVoice);
  app.RunCommand(CommandId::HelpTopics);
  EXPECT_THAT(Lines(), IsEmpty());
  test.engine.helpResult = 1;
  app.RunCommand(CommandId::HelpTopics);
  test.services.SetSpeechEngine(nullptr);
  app.RunCommand(CommandId::HelpTopics);
  app.RunCommand(CommandId::AdjustVoice);
  EXPECT_THAT(test.engine.calls, ElementsAre("adjust voice", "help", "help"));
  EXPECT_THAT(Lines(), ElementsAre("beep", "beep"));
}

TEST_F(CKXAppTest, HighlightEntireRowFlipsTheSettingAndItsCheckMark) {
  EXPECT_TRUE(app.HandlesCommand(CommandId::HighlightEntireRow));
  EXPECT_FALSE(app.HandlesCommand(CommandId::FileSave));
  app.RunCommand(CommandId::HighlightEntireRow);
  EXPECT_EQ(app.CurrentSettings().highlightRow, 1);
  EXPECT_TRUE(app.IsCommandChecked(CommandId::HighlightEntireRow));
  app.RunCommand(CommandId::HighlightEntireRow);
  EXPECT_FALSE(app.IsCommandChecked(CommandId::HighlightEntireRow));
}

TEST_F(CKXAppTest, TheSettingsSheetChangesTheSettingsOnlyOnOkAndSoundsStopAtOnce) {
  test.ui.settingsAnswers.push_back(std::nullopt);
  app.RunCommand(CommandId::Settings);
  EXPECT_EQ(app.CurrentSettings().sounds, 1);

  SettingsPages pages = PagesFromSettings(app.CurrentSettings());
  pages.general.sounds = false;
  pages.speech.highlightRow = 1;
  test.ui.settingsAnswers.push_back(pages);
  app.RunCommand(CommandId::Settings);
  EXPECT_EQ(app.CurrentSettings().sounds, 0);
  EXPECT_EQ(app.CurrentSettings().highlightRow, 1);
  EXPECT_FALSE(test.services.SoundsOn());
  test.services.PlaySoundFile("ching.wav", false);
  EXPECT_TRUE(test.sounds.played.empty());
}

TEST_F(CKXAppTest, TheApplicationRoutesItsMenuCommands) {
  for (CommandId command :
       {CommandId::Settings, CommandId::BackupFiles, CommandId::RestoreFiles, CommandId::HelpTopics,
        CommandId::AppAbout, CommandId::CheckForUpdates}) {
    EXPECT_TRUE(app.HandlesCommand(command)) << static_cast<int>(command);
  }
  app.RunCommand(CommandId::AppAbout);
  ASSERT_EQ(test.ui.aboutBoxes.size(), 1u);
  EXPECT_EQ(test.ui.aboutBoxes[0].engineInformation, "Sona 1.0, voice English");
}

struct StartCase {
  const char* name;
  std::string workspace;
  std::vector<std::string> files;
  int loadWorkspace;
  bool started;
  std::vector<std::string> opens;  // what start-up does after the recorder
};

class CKXAppStartFilesTest : public CKXAppTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CKXAppStartFilesTest, OpensTheCommandLineTheWorkspaceOrANewAccount) {
  const StartCase& c = GetParam();
  shell.good = {"/a.kxf", "/b.kxf"};
  profile.WriteString("Workspace", "Files", c.workspace);
  profile.WriteInteger("Settings", "LoadWorkspace", c.loadWorkspace);
  EXPECT_EQ(app.InitInstance(CommandLine{c.files, false}), c.started);
  std::vector<std::string> lines(Lines().begin() + 3, Lines().end());
  EXPECT_EQ(lines, c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    , CKXAppStartFilesTest,
    ::testing::Values(
        StartCase{"FirstStart",
                  "",
                  {},
                  1,
                  true,
                  {"new document", "show main frame", "create braille module"}},
        StartCase{"Workspace",
                  "/a.kxf|3|/b.kxf|0|",
                  {},
                  1,
                  true,
                  {"open /a.kxf", "open /b.kxf", "show main frame", "create braille module"}},
        StartCase{"WorkspaceOff",
                  "/a.kxf|3|",
                  {},
                  0,
                  true,
                  {"new document", "show main frame", "create braille module"}},
        StartCase{"WorkspaceFileGone",
                  "/gone.kxf|3|",
                  {},
                  1,
                  true,
                  {"open /gone.kxf", "new document", "show main frame", "create braille module"}},
        StartCase{"NumberMissing",
                  "/a.kxf|",
                  {},
                  1,
                  true,
                  {"open /a.kxf", "show main frame", "create braille module"}},
        StartCase{"CommandLineBeatsWorkspace",
                  "/a.kxf|3|",
                  {"/gone.kxf", "/b.kxf"},
                  1,
                  true,
                  {"open /gone.kxf", "open /b.kxf", "show main frame", "create braille module"}},
        StartCase{"NoCommandLineFileOpens", "", {"/gone.kxf"}, 1, false, {"open /gone.kxf"}}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

TEST_F(CKXAppTest, AStartAfterAnUpdateSaysSoBeforeTheFilesOpen) {
  shell.good = {"/a.kxf"};
  ASSERT_TRUE(app.InitInstance(CommandLine{{"/a.kxf"}, true}));
  ASSERT_EQ(Lines().size(), 8u);
  EXPECT_EQ(Lines()[3], "create update tool");
  EXPECT_THAT(Lines()[4], ::testing::StartsWith("message: Kexa has successfully been updated to "
                                                "version " KEXA_VERSION));
  EXPECT_THAT(std::vector<std::string>(Lines().begin() + 5, Lines().end()),
              ElementsAre("open /a.kxf", "show main frame", "create braille module"));
}

TEST(ProgramVersionTest, ReadsUpToFourNumbersAndSaysTheUpdate) {
  using V = ProgramVersionNumbers;
  EXPECT_EQ(ParseProgramVersion("2.1.0.15"), (V{2, 1, 0, 15}));
  EXPECT_EQ(ParseProgramVersion("0.1.0"), (V{0, 1, 0, 0}));
  EXPECT_EQ(ParseProgramVersion("7"), (V{7, 0, 0, 0}));
  for (const char* bad : {"", "1.", ".1", "1..2", "1.2.3.4.5", "1.2a", "65536.0", "-1.0"}) {
    EXPECT_FALSE(ParseProgramVersion(bad).has_value()) << bad;
  }
  EXPECT_EQ(UpdatedMessage(V{2, 1, 0, 15}),
            "Kexa has successfully been updated to version 2.1.0.15.");
  EXPECT_EQ(UpdatedMessage(std::nullopt), "Kexa has successfully been updated.");
  EXPECT_TRUE(ProgramVersion().has_value());
}

TEST(WorkspaceTest, WritesEntriesOfSavedDocumentsAndReadsThemBack) {
  const std::string text = WorkspaceText({{"/A/home.kxf", 12}, {"", 4}, {"/A/card.kxf", -1}});
  EXPECT_EQ(text, "/A/home.kxf|12|/A/card.kxf|0|");
  EXPECT_THAT(WorkspacePaths(text), ElementsAre("/A/home.kxf", "/A/card.kxf"));
  EXPECT_THAT(WorkspacePaths("|3|/b.kxf|0|"), IsEmpty());
  EXPECT_THAT(WorkspacePaths("/a.kxf|3|/b.kxf"), ElementsAre("/a.kxf"));
}

TEST_F(CKXAppTest, PrintingFromTheCommandLineEndsWithoutAWindow) {
  shell.good = {"/home/ann/a.kxf"};
  CommandLine line{{"/home/ann/gone.kxf", "/home/ann/a.kxf"}, false, true};
  EXPECT_FALSE(app.InitInstance(line));
  EXPECT_TRUE(app.PrintedAndDone());
  EXPECT_THAT(Lines(), ElementsAre("create main frame", "load speech engine", "create recorder",
                                   "print /home/ann/gone.kxf", "print /home/ann/a.kxf"));

  CKXApp failed{{profile, environment, calendar, test.services, lists, test.ui, shell, templates,
                 folders, disk, copier}};
  line.files = {"/home/ann/gone.kxf"};
  EXPECT_FALSE(failed.InitInstance(line));
  EXPECT_FALSE(failed.PrintedAndDone());
}

TEST_F(CKXAppTest, StartUpLoadsTheStoredCheckTemplateOrFallsBackToWallet) {
  CheckTemplate home = DefaultCheckTemplate();
  home.offsetRight = 720;
  disk.AddFile(kUserDataFolder + "/templates/Home.kxc", WriteCheckTemplate(home));
  profile.WriteString("Settings", "CheckTemplateName", "Home");
  ASSERT_TRUE(app.InitInstance(CommandLine{}));
  EXPECT_EQ(templates.Current(), home);
  EXPECT_EQ(app.CurrentSettings().checkTemplateName, "Home");

  CKXApp second{{profile, environment, calendar, test.services, lists, test.ui, shell, templates,
                 folders, disk, copier}};
  profile.WriteString("Settings", "CheckTemplateName", "Gone");
  ASSERT_TRUE(second.InitInstance(CommandLine{}));
  EXPECT_EQ(templates.Current(), DefaultCheckTemplate());
  EXPECT_EQ(second.CurrentSettings().checkTemplateName, "*Wallet");
}

TEST_F(CKXAppTest, NewOpenAndPrintSetupGoToTheShell) {
  EXPECT_TRUE(app.HandlesCommand(CommandId::FileNew));
  app.RunCommand(CommandId::FileNew);
  app.RunCommand(CommandId::FileOpen);
  app.RunCommand(CommandId::FilePrintSetup);
  EXPECT_THAT(Lines(), ElementsAre("new document", "open dialog", "print setup"));
}

}  // namespace
}  // namespace kexa
