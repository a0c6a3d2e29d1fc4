#include "contracts/user_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/home_on_disk_test.h"
#include "support/scripted_ui.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UserFoldersTest : public HomeOnDiskTest {
 protected:
  Transcript messages;
  ScriptedUi ui{messages};
  UserFolders folders{disk, disk, environment, "/usr/share/kexa", ui};
};

TEST_F(UserFoldersTest, MakesTheDataFolderWithItsParentsOnce) {
  EXPECT_EQ(folders.UserDataFolder(), "/home/ann/.local/share/Norvane/Kexa");
  EXPECT_EQ(disk.folders.count("/home/ann/.local/share/Norvane/Kexa"), 1u);
  EXPECT_THAT(messages.lines, IsEmpty());
}

TEST_F(UserFoldersTest, WithTheCompanyFolderThereOnlyTheProductFolderIsMadeAndThenRemembered) {
  disk.AddFolder("/home/ann/.local/share/Norvane");
  auto before = disk.folders;
  EXPECT_EQ(folders.UserDataFolder(), "/home/ann/.local/share/Norvane/Kexa");
  before.insert("/home/ann/.local/share/Norvane/Kexa");
  EXPECT_EQ(disk.folders, before);

  disk.calls = 0;
  EXPECT_EQ(folders.UserDataFolder(), "/home/ann/.local/share/Norvane/Kexa");
  EXPECT_EQ(disk.calls, 0);
}

TEST_F(UserFoldersTest, AFolderThatCannotBeMadeIsReportedAndTriedAgainNextTime) {
  disk.refused.insert("/home/ann/.local/share/Norvane");
  EXPECT_EQ(folders.UserDataFolder(), "");
  EXPECT_EQ(folders.UserDataFolder(), "");
  std::string message = "message: Unable to create folder '/home/ann/.local/share/Norvane'.";
  EXPECT_THAT(messages.lines, ElementsAre(message, message));

  disk.refused = {"/home/ann/.local/share/Norvane/Kexa"};
  EXPECT_EQ(folders.UserDataFolder(), "");
  EXPECT_EQ(messages.lines.back(), "message: Unable to create the 'Kexa' folder.");

  disk.refused.clear();
  EXPECT_EQ(folders.UserDataFolder(), "/home/ann/.local/share/Norvane/Kexa");
}

TEST_F(UserFoldersTest, XdgDataHomeIsUsedWithoutItsTrailingSlash) {
  environment.variables["XDG_DATA_HOME"] = "/data/ann/";
  EXPECT_EQ(folders.UserDataFolder(), "/data/ann/Norvane/Kexa");
}

TEST_F(UserFoldersTest, WithoutAnyDataHomeTheProgramFolderIsUsed) {
  environment.variables.clear();
  EXPECT_EQ(folders.UserDataFolder(), "/usr/share/kexa");
  environment.variables["HOME"] = "/home/ann";
  EXPECT_EQ(folders.UserDataFolder(), "/usr/share/kexa");  // remembered
  EXPECT_THAT(messages.lines, IsEmpty());
}

TEST_F(UserFoldersTest, TheDocumentsFolderComesFromUserDirsAndIsMadeAtEveryCall) {
  disk.AddFile("/home/ann/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(folders.UserDocumentsFolder(), "/home/ann/Dokumente/Kexa");
  disk.folders.erase("/home/ann/Dokumente/Kexa");
  EXPECT_EQ(folders.UserDocumentsFolder(), "/home/ann/Dokumente/Kexa");
  EXPECT_EQ(disk.folders.count("/home/ann/Dokumente/Kexa"), 1u);

  disk.folders.erase("/home/ann/Dokumente/Kexa");
  disk.refused.insert("/home/ann/Dokumente/Kexa");
  EXPECT_EQ(folders.UserDocumentsFolder(), "");
  EXPECT_THAT(messages.lines, ElementsAre("message: Error creating Kexa user folder."));
}

TEST_F(UserFoldersTest, AMissingDocumentsFolderThatCannotBeMadeGivesTheEmptyText) {
  disk.refused.insert("/home/ann/Documents");
  EXPECT_EQ(folders.UserDocumentsFolder(), "");
  EXPECT_EQ(folders.SpecialFolder(SpecialFolderKind::Documents), "");
  EXPECT_THAT(messages.lines, IsEmpty());
}

TEST(FolderOfPathTest, CutsAtTheLastSeparatorOfEitherKind) {
  EXPECT_EQ(FolderOfPath("C:\\Apps\\Register\\program.exe"), "C:\\Apps\\Register");
  EXPECT_EQ(FolderOfPath("/usr/local/bin/kexa"), "/usr/local/bin");
  EXPECT_EQ(FolderOfPath("build/src\\kexa"), "build/src");
  EXPECT_EQ(FolderOfPath("kexa"), "");
}

}  // namespace
}  // namespace kexa
