#include "app/backup_restore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/backup_on_disk_test.h"
#include "support/file_text.h"
#include "support/scripted_ui.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class BackupRestoreTest : public BackupOnDiskTest<ScriptedUi> {
 protected:
  BackupRestoreTest()
      : BackupOnDiskTest("backup", [](Transcript& lines) { return ScriptedUi{lines}; }) {
    settings.backupPath = stick.string();
  }

  fs::path Data() { return userFolders.UserDataFolder(); }
  fs::path Documents() { return userFolders.UserDocumentsFolder(); }
  fs::path Set() { return stick / "kx_backup"; }

  void FillUserFolders() {
    WriteFileText(Documents() / "checking.kxf", "checking");
    WriteFileText(Documents() / "savings.kxf", "savings");
    WriteFileText(Data() / "templates" / "mine.kxc", "template");
    WriteFileText(Data() / "notes.txt", "not copied");
    ASSERT_TRUE(lists.LoadReferenceLists());
    lists.Items().StoreItem("Dinner");
  }

  // A set as a backup made it, with newer texts than the user's files.
  void FillSet() {
    WriteFileText(Set() / "checking.kxf", "checking from set");
    WriteFileText(Set() / "savings.kxf", "savings from set");
    WriteFileText(Set() / "items.ini", "[Items]\n1=Lunch\n");
    WriteFileText(Set() / "templates" / "mine.kxc", "template from set");
    WriteFileText(Set() / "templates" / "bank.kxc", "bank from set");
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : ui.messageBoxes) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(BackupRestoreTest, BackupCopiesAccountsListsAndTemplatesIntoTheSet) {
  FillUserFolders();
  WriteFileText(Set() / "old.kxf", "kept");
  WriteFileText(Set() / "checking.kxf", "replaced");
  ui.folderChoices.push_back(" " + stick.string() + " ");

  backup.Backup();

  EXPECT_EQ(transcript.lines.front(), "save all modified");
  ASSERT_EQ(ui.folderDialogs.size(), 1u);
  EXPECT_EQ(ui.folderDialogs[0].title, "Backup Files");
  EXPECT_EQ(ui.folderDialogs[0].label, "Enter the folder where the files will be backed up:");
  EXPECT_EQ(ui.folderDialogs[0].browsePrompt,
            "Select the folder where the files will be backed up.");
  EXPECT_EQ(ui.folderDialogs[0].folder, stick.string());
  EXPECT_EQ(ReadFileText(Set() / "checking.kxf"), "checking");
  EXPECT_EQ(ReadFileText(Set() / "savings.kxf"), "savings");
  EXPECT_EQ(ReadFileText(Set() / "old.kxf"), "kept");
  EXPECT_EQ(ReadFileText(Set() / "templates" / "mine.kxc"), "template");
  EXPECT_NE(ReadFileText(Set() / "items.ini").find("Dinner"), std::string::npos);
  EXPECT_FALSE(fs::exists(Set() / "notes.txt"));
  EXPECT_THAT(Messages(), ElementsAre("Backup complete."));
  EXPECT_EQ(settings.backupPath, stick.string());
  EXPECT_EQ(ui.waitCursorsShown, 1);
}

TEST_F(BackupRestoreTest, BackupStopsWhenSavingIsCancelledOrNoFolderIsChosen) {
  shell.saveAllAnswer = false;
  backup.Backup();
  EXPECT_TRUE(ui.folderDialogs.empty());

  shell.saveAllAnswer = true;
  ui.folderChoices.push_back(std::nullopt);
  backup.Backup();
  EXPECT_FALSE(fs::exists(Set()));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BackupRestoreTest, AFileThatCannotBeCopiedFailsTheBackup) {
  FillUserFolders();
  fs::create_directories(Set() / "checking.kxf");  // a folder where the file would go
  ui.folderChoices.push_back(stick.string());

  backup.Backup();

  const std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(
      messages[0].rfind(
          "An error occurred while copying " + (Documents() / "checking.kxf").string() + ".\n", 0),
      0u);
  EXPECT_EQ(messages[1], "Backup failed.");
  EXPECT_FALSE(fs::exists(Set() / "items.ini"));
}

TEST_F(BackupRestoreTest, RestoreAsksForEachTemplateAndAccountAndReplacesListsAlways) {
  FillUserFolders();
  FillSet();
  ui.folderChoices.push_back(stick.string());
  ui.replaceAnswers = {ReplaceFileAnswer::No, ReplaceFileAnswer::Yes, ReplaceFileAnswer::No};

  backup.Restore();

  EXPECT_THAT(transcript.lines,
              ElementsAre("save all modified", "dialog: Restore Files",
                          "dialog: Replace File " + (Data() / "templates" / "mine.kxc").string(),
                          "dialog: Replace File " + (Documents() / "checking.kxf").string(),
                          "dialog: Replace File " + (Documents() / "savings.kxf").string(),
                          "message: Restore complete.", "reload documents"));
  EXPECT_EQ(ReadFileText(Data() / "templates" / "mine.kxc"), "template");
  EXPECT_EQ(ReadFileText(Data() / "templates" / "bank.kxc"), "bank from set");
  EXPECT_EQ(ReadFileText(Documents() / "checking.kxf"), "checking from set");
  EXPECT_EQ(ReadFileText(Documents() / "savings.kxf"), "savings");
  EXPECT_EQ(lists.Items().Items(), std::vector<std::string>{"Lunch"});
}

TEST_F(BackupRestoreTest, YesToAllCoversEveryLaterFileOfTheRestore) {
  FillUserFolders();
  FillSet();
  ui.folderChoices.push_back(stick.string());
  ui.replaceAnswers = {ReplaceFileAnswer::YesToAll};

  backup.Restore();

  EXPECT_EQ(ReadFileText(Data() / "templates" / "mine.kxc"), "template from set");
  EXPECT_EQ(ReadFileText(Documents() / "checking.kxf"), "checking from set");
  EXPECT_EQ(ReadFileText(Documents() / "savings.kxf"), "savings from set");
  EXPECT_THAT(Messages(), ElementsAre("Restore complete."));
}

TEST_F(BackupRestoreTest, CancelDuringTheTemplatesSkipsTheAccountsButReloadsTheLists) {
  FillUserFolders();
  FillSet();
  ui.folderChoices.push_back(stick.string());
  ui.replaceAnswers = {ReplaceFileAnswer::Cancel};

  backup.Restore();

  EXPECT_EQ(ReadFileText(Documents() / "checking.kxf"), "checking");
  EXPECT_EQ(lists.Items().Items(), std::vector<std::string>{"Lunch"});
  EXPECT_THAT(Messages(), ElementsAre("The restore was canceled."));
  EXPECT_EQ(transcript.lines.back(), "reload documents");
  EXPECT_EQ(settings.backupPath, stick.string());
}

TEST_F(BackupRestoreTest, LinksInASetAreNotFollowed) {
  FillSet();
  WriteFileText(temp.Path() / "secret.txt", "secret");
  fs::create_symlink(temp.Path() / "secret.txt", Set() / "secret.kxf");
  ui.folderChoices.push_back(stick.string());
  ui.replaceAnswers = {ReplaceFileAnswer::YesToAll};

  backup.Restore();

  EXPECT_TRUE(fs::exists(Documents() / "checking.kxf"));
  EXPECT_FALSE(fs::exists(Documents() / "secret.kxf"));
}

TEST_F(BackupRestoreTest, AFolderWithoutASetIsRefusedAndTheDialogComesBack) {
  FillSet();
  ui.folderChoices = {Set().string(), std::nullopt};

  backup.Restore();

  EXPECT_THAT(Messages(), ElementsAre("The selected folder does not contain a valid backup set."));
  ASSERT_EQ(ui.folderDialogs.size(), 2u);
  EXPECT_EQ(ui.folderDialogs[1].folder, Set().string());
  EXPECT_EQ(ui.folderDialogs[0].label, "Enter the folder to restore files from:");
  EXPECT_EQ(ui.folderDialogs[0].browsePrompt, "Select the folder to restore files from.");
  EXPECT_EQ(transcript.lines.back(), "dialog: Restore Files");
}

TEST_F(BackupRestoreTest, RestoreStopsWhenSavingTheOpenAccountsIsCancelled) {
  shell.saveAllAnswer = false;
  backup.Restore();
  EXPECT_TRUE(ui.folderDialogs.empty());
}

// Without the user's folders every pattern would start at the root of the disk.
TEST_F(BackupRestoreTest, WithoutUserFoldersNothingIsCopied) {
  CopyStatus status;
  backup.CopyMatching("", "kxf", stick.string(), false, status);
  EXPECT_TRUE(status.failed);
  EXPECT_TRUE(status.message.empty());

  WriteFileText(stick / "a.kxf", "a");
  backup.CopyMatching(stick.string(), "kxf", "", false, status);
  EXPECT_TRUE(status.failed);
  EXPECT_FALSE(fs::exists("/a.kxf"));
}

TEST_F(BackupRestoreTest, ABackupWithoutADocumentsFolderFails) {
  environment.variables.erase("HOME");
  ui.folderChoices.push_back(stick.string());

  backup.Backup();

  EXPECT_EQ(Messages().back(), "Backup failed.");
  EXPECT_FALSE(fs::exists(Set() / "category.ini"));
}

// The lists and templates of the set would otherwise be copied in, and then written over
// at exit by the lists in memory, which the failed restore did not read again.
TEST_F(BackupRestoreTest, ARestoreWithoutADocumentsFolderCopiesNothing) {
  FillSet();
  environment.variables.erase("HOME");
  environment.variables["XDG_DATA_HOME"] = (temp.Path() / "data").string();
  ui.folderChoices.push_back(stick.string());

  backup.Restore();

  EXPECT_EQ(Messages().back(), "Restore failed.");
  EXPECT_FALSE(fs::exists(Data() / "items.ini"));
  EXPECT_FALSE(fs::exists(Data() / "templates" / "bank.kxc"));
}

}  // namespace
}  // namespace kexa
