#include "printing/check_templates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "contracts/user_folders.h"
#include "printing/check_template_names.h"
#include "support/home_on_disk_test.h"
#include "support/test_services.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kFolder = "/home/ann/.local/share/Norvane/Kexa/templates";

class CheckTemplatesTest : public HomeOnDiskTest {
 protected:
  CheckTemplatesTest() { home.Field(CheckField::Amount).left = 4000; }

  TestServices test;
  UserFolders folders{disk, disk, environment, "/opt/kexa", test.ui};
  CheckTemplates templates{disk, disk, disk, folders, test.ui};
  CheckTemplate home = DefaultCheckTemplate();
};

TEST_F(CheckTemplatesTest, SavesAndLoadsUserTemplatesInTheTemplateFolder) {
  EXPECT_EQ(templates.CheckTemplatePath("Home"), kFolder + "/Home.kxc");
  EXPECT_EQ(disk.folders.count(kFolder), 1u);
  ASSERT_TRUE(templates.SaveCheckTemplate(home, "Home"));
  EXPECT_EQ(disk.files[kFolder + "/Home.kxc"], WriteCheckTemplate(home));
  CheckTemplate loaded;
  ASSERT_TRUE(templates.LoadCheckTemplate("Home", loaded));
  EXPECT_EQ(loaded, home);
  EXPECT_THAT(test.transcript.lines, IsEmpty());
}

TEST_F(CheckTemplatesTest, ABuiltInIsSavedAsItsModifiedCopyAndNeverChanges) {
  ASSERT_TRUE(templates.SaveCheckTemplate(home, "*Business"));
  EXPECT_EQ(disk.files.count(kFolder + "/Business (modified).kxc"), 1u);
  CheckTemplate loaded;
  ASSERT_TRUE(templates.LoadCheckTemplate("*Business", loaded));
  EXPECT_EQ(loaded, BuiltInCheckTemplate("*Business"));
}

TEST_F(CheckTemplatesTest, AnUnusableTemplateLeavesTheDestinationAlone) {
  disk.AddFile(kFolder + "/Short.kxc", WriteCheckTemplate(home).substr(0, 91));
  disk.AddFile(kFolder + "/Other.kxc",
               std::string("\x00\x00\x02\x00", 4) + WriteCheckTemplate(home).substr(4));
  disk.AddFile(kFolder + "/Locked.kxc", WriteCheckTemplate(home));
  disk.unreadable.insert(kFolder + "/Locked.kxc");
  for (const char* name : {"Short", "Other", "Locked", "Missing", "*Nothing"}) {
    CheckTemplate dest = *BuiltInCheckTemplate("*Large Print");
    EXPECT_FALSE(templates.LoadCheckTemplate(name, dest)) << name;
    EXPECT_EQ(dest, BuiltInCheckTemplate("*Large Print")) << name;
  }
}

TEST_F(CheckTemplatesTest, NoTemplateFolderMeansNoUserTemplates) {
  disk.AddFolder("/home/ann/.local/share/Norvane/Kexa");
  disk.refused.insert(kFolder);
  EXPECT_EQ(templates.TemplateFolder(), "");
  EXPECT_FALSE(templates.SaveCheckTemplate(home, "Home"));
  CheckTemplate dest;
  EXPECT_TRUE(templates.LoadCheckTemplate("*Wallet", dest));
  EXPECT_THAT(test.transcript.lines, ElementsAre("message: Error creating check template folder.",
                                                 "message: Error creating check template folder."));
}

TEST_F(CheckTemplatesTest, AWriteThatFailsIsNoSave) {
  disk.AddFolder(kFolder);
  disk.refused.insert(kFolder + "/Home.kxc");
  EXPECT_FALSE(templates.SaveCheckTemplate(home, "Home"));
}

// The failure says which file and why; a failure after it, or an empty name, never
// names the file of an earlier one.
TEST_F(CheckTemplatesTest, ATemplateThatIsNotSavedSaysWhy) {
  disk.AddFolder(kFolder);
  disk.refused.insert(kFolder + "/Home.kxc");
  EXPECT_FALSE(templates.SaveOrSayWhy(home, "Home"));
  EXPECT_FALSE(templates.SaveOrSayWhy(home, ""));
  EXPECT_TRUE(templates.SaveOrSayWhy(home, "*Wallet"));
  EXPECT_THAT(test.transcript.lines, ElementsAre("message: Error saving check template.\n" +
                                                     kFolder + "/Home.kxc: Permission denied",
                                                 "message: Error saving check template."));
  EXPECT_EQ(disk.files.count(kFolder + "/.kxc"), 0u);
  EXPECT_EQ(disk.files[kFolder + "/Wallet (modified).kxc"], WriteCheckTemplate(home));
}

// As the template lists show them: sorted by name, the user's files without their
// extension; other files, hidden ones and folders are not templates.
TEST_F(CheckTemplatesTest, ListsTheBuiltInsAndTheUsersTemplateFilesByName) {
  for (const char* file : {"Home.kxc", "(old).kxc", "Card.KXC", "notes.txt", ".hidden.kxc",
                           "Business (modified).kxc"}) {
    disk.AddFile(kFolder + "/" + file, WriteCheckTemplate(home));
  }
  disk.AddFolder(kFolder + "/Folder.kxc");
  disk.AddFile(kFolder + "/deeper/Inner.kxc", WriteCheckTemplate(home));
  EXPECT_THAT(templates.TemplateList(),
              ElementsAre(TemplateEntry{"(old)", true}, TemplateEntry{"*Business", false},
                          TemplateEntry{"*Large Print", false}, TemplateEntry{"*Wallet", false},
                          TemplateEntry{"Business (modified)", true}, TemplateEntry{"Card", true},
                          TemplateEntry{"Home", true}));
  EXPECT_TRUE(templates.HasUserTemplate("Home"));
  EXPECT_FALSE(templates.HasUserTemplate("Nobody"));
}

TEST_F(CheckTemplatesTest, WithoutATemplateFolderOnlyTheBuiltInsAreListed) {
  disk.AddFolder(kUserDataFolder);
  disk.refused.insert(kFolder);
  EXPECT_THAT(templates.TemplateList(),
              ElementsAre(TemplateEntry{"*Business", false}, TemplateEntry{"*Large Print", false},
                          TemplateEntry{"*Wallet", false}));
  EXPECT_FALSE(templates.HasUserTemplate("Home"));
  EXPECT_FALSE(templates.DeleteCheckTemplate("Home"));
  const std::string noFolder = "message: Error creating check template folder.";
  EXPECT_THAT(test.transcript.lines, ElementsAre(noFolder, noFolder, noFolder));
}

TEST_F(CheckTemplatesTest, DeletingRemovesTheFileOrSaysItIsStillThere) {
  disk.AddFile(kFolder + "/Home.kxc", WriteCheckTemplate(home));
  disk.AddFile(kFolder + "/Kept.kxc", WriteCheckTemplate(home));
  disk.refused.insert(kFolder + "/Kept.kxc");
  EXPECT_TRUE(templates.DeleteCheckTemplate("Home"));
  EXPECT_FALSE(templates.DeleteCheckTemplate("Kept"));
  EXPECT_THAT(test.transcript.lines, ElementsAre("message: Error deleting check template."));
  EXPECT_THAT(templates.TemplateList(), testing::Contains(TemplateEntry{"Kept", true}));
  EXPECT_THAT(templates.TemplateList(),
              testing::Not(testing::Contains(TemplateEntry{"Home", true})));
}

}  // namespace
}  // namespace kexa
