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
  CheckTemplates templates{disk, disk, folders, test.ui};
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

}  // namespace
}  // namespace kexa
