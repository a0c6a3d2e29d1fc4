#include "printing/check_template_saving.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "contracts/user_folders.h"
#include "printing/check_template_names.h"
#include "printing/check_templates.h"
#include "support/home_on_disk_test.h"
#include "support/test_services.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kFolder = kUserDataFolder + "/templates";

// The template folder in memory, a changed layout, and the names the prompt answers
// with, in turn; it cancels when they run out.
class CheckTemplateSavingTest : public HomeOnDiskTest {
 protected:
  CheckTemplateSavingTest() {
    layout.offsetDown = 720;
    disk.AddFolder(kFolder);
  }

  std::optional<std::string> SaveAs(std::string_view name) {
    return SaveTemplateAs(templates, test.ui, prompt, layout, name);
  }
  std::string OnDisk(const std::string& name) { return disk.files[kFolder + "/" + name + ".kxc"]; }

  TestServices test;
  UserFolders folders{disk, disk, environment, "/opt/kexa", test.ui};
  CheckTemplates templates{disk, disk, disk, folders, test.ui};
  CheckTemplate layout = DefaultCheckTemplate();
  std::deque<std::string> names;
  std::vector<std::string> proposals;
  TemplateNamePrompt prompt = [this](const std::string& proposed) -> std::optional<std::string> {
    proposals.push_back(proposed);
    if (names.empty()) return std::nullopt;
    std::string name = names.front();
    names.pop_front();
    return name;
  };
};

TEST_F(CheckTemplateSavingTest, ChangesAreSavedUnderTheNameSavingUses) {
  EXPECT_EQ(SaveTemplateChanges(templates, layout, "*Wallet"), "Wallet (modified)");
  EXPECT_EQ(SaveTemplateChanges(templates, layout, "Home"), "Home");
  EXPECT_EQ(OnDisk("Wallet (modified)"), WriteCheckTemplate(layout));
  EXPECT_EQ(OnDisk("Home"), WriteCheckTemplate(layout));
  disk.refused.insert(kFolder + "/Card.kxc");
  EXPECT_EQ(SaveTemplateChanges(templates, layout, "Card"), std::nullopt);
  EXPECT_THAT(test.transcript.lines, ElementsAre("message: Error saving check template.\n" +
                                                 kFolder + "/Card.kxc: Permission denied"));
}

// No to the question asks again with the text last entered; Yes replaces.
TEST_F(CheckTemplateSavingTest, AnExistingTemplateIsReplacedOnlyAfterYes) {
  disk.AddFile(kFolder + "/Checks.kxc", "old");
  names = {"  **Checks ", "Checks"};
  test.ui.answers = {MessageAnswer::No, MessageAnswer::Yes};
  EXPECT_EQ(SaveAs("*Business"), "Checks");
  EXPECT_THAT(proposals, ElementsAre("Business (modified)", "  **Checks "));
  EXPECT_THAT(test.transcript.lines, ElementsAre("question: Replace existing template?",
                                                 "question: Replace existing template?"));
  EXPECT_EQ(OnDisk("Checks"), WriteCheckTemplate(layout));

  disk.files[kFolder + "/Checks.kxc"] = "old";
  names = {"Checks"};
  test.ui.answers = {MessageAnswer::Cancel};
  EXPECT_EQ(SaveAs("Checks"), std::nullopt);
  EXPECT_EQ(OnDisk("Checks"), "old");
}

// The person can change the name or leave; a name that cleans to nothing is no save.
TEST_F(CheckTemplateSavingTest, AFailedSaveSaysWhyAndAsksAgain) {
  disk.refused.insert(kFolder + "/Locked.kxc");
  names = {"Locked", " * ", "Open"};
  EXPECT_EQ(SaveAs("Home"), "Open");
  EXPECT_THAT(proposals, ElementsAre("Home", "Locked", " * "));
  EXPECT_THAT(test.transcript.lines, ElementsAre("message: Error saving check template.\n" +
                                                     kFolder + "/Locked.kxc: Permission denied",
                                                 "message: Error saving check template."));
  EXPECT_EQ(OnDisk("Open"), WriteCheckTemplate(layout));
  EXPECT_EQ(disk.files.count(kFolder + "/Locked.kxc"), 0u);

  names = {};
  test.transcript.lines.clear();
  EXPECT_EQ(SaveAs("Open"), std::nullopt);
  EXPECT_THAT(test.transcript.lines, IsEmpty());
}

}  // namespace
}  // namespace kexa
