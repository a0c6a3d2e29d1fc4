#include "lists/reference_lists.h"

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

constexpr const char* kListFiles[] = {"category.ini", "paynames.ini", "items.ini"};

class ReferenceListsTest : public HomeOnDiskTest {
 protected:
  ReferenceListsTest() { disk.AddFolder(kProgramFolder); }

  std::string& UserFile(const char* name) { return disk.files[kUserDataFolder + "/" + name]; }
  void AddUserFile(const char* name, std::string text) {
    disk.AddFile(kUserDataFolder + "/" + name, std::move(text));
  }

  Transcript messages;
  ScriptedUi ui{messages};
  UserFolders folders{disk, disk, environment, kProgramFolder, ui};
  ReferenceLists lists{disk, disk, folders, ui};
};

TEST_F(ReferenceListsTest, TheFirstStartCopiesTheDefaultCategories) {
  std::string defaults = "[Categories]\r\n1=Food\r\n\r\n[Food]\r\n1=Groceries\r\n\r\n";
  disk.AddFile(std::string(kProgramFolder) + "/category.ini", defaults);
  EXPECT_TRUE(lists.LoadReferenceLists());
  EXPECT_THAT(messages.lines, IsEmpty());
  EXPECT_EQ(UserFile("category.ini"), defaults);
  EXPECT_EQ(lists.Categories().CategoryName(0), "Food");
  EXPECT_THAT(lists.Categories().Subcategories(0), ElementsAre("Groceries"));
}

TEST_F(ReferenceListsTest, AnExistingUserFileIsNeverOverwrittenByTheDefault) {
  disk.AddFile(std::string(kProgramFolder) + "/category.ini", "[Categories]\r\n1=Default\r\n");
  AddUserFile("category.ini", "[Categories]\r\n1=Caf\xE9\r\n");  // written by a Windows program
  EXPECT_TRUE(lists.LoadCategories());
  EXPECT_EQ(lists.Categories().CategoryName(0), "Café");
  EXPECT_EQ(UserFile("category.ini"), "[Categories]\r\n1=Caf\xE9\r\n");
  EXPECT_EQ(lists.Categories().CategoryCount(), 1);
}

TEST_F(ReferenceListsTest, WithoutAnyFileTheListsAreEmptyAndSaveTheirEmptySections) {
  EXPECT_TRUE(lists.LoadReferenceLists());
  EXPECT_EQ(lists.Categories().CategoryCount(), 0);
  EXPECT_TRUE(lists.SaveReferenceLists());
  EXPECT_EQ(UserFile("category.ini"), "[Categories]\r\n\r\n");
  EXPECT_EQ(UserFile("paynames.ini"), "[Names]\r\n\r\n");
  EXPECT_EQ(UserFile("items.ini"), "[Items]\r\n\r\n");
  EXPECT_THAT(messages.lines, IsEmpty());
}

TEST_F(ReferenceListsTest, EachListGoesThroughItsFileAndBack) {
  ASSERT_TRUE(lists.LoadReferenceLists());
  int food = lists.Categories().AddCategory("Food");
  lists.Categories().AddSubcategory(food, "Groceries");
  lists.PayNames().StorePayName({-54.2_money, "City Power", "Utilities", "Electric"}, true);
  lists.Items().StoreItem("ATM");
  ASSERT_TRUE(lists.SaveReferenceLists());

  ReferenceLists again(disk, disk, folders, ui);
  ASSERT_TRUE(again.LoadReferenceLists());
  EXPECT_THAT(again.Categories().Subcategories(0), ElementsAre("Groceries"));
  const PayName& power = again.PayNames().PayNameAt(0);
  EXPECT_EQ(power.amount, -54.2_money);
  EXPECT_EQ(power.subcategory, "Electric");
  EXPECT_THAT(again.Items().Items(), ElementsAre("ATM"));
}

TEST_F(ReferenceListsTest, WritingItemsKeepsTheOtherSectionsOfTheFile) {
  AddUserFile("items.ini",
              "[Other]\r\nx = 1\r\n\r\n[items]\r\n1=ATM\r\n2=Deposit\r\n\r\n[More]\r\ny=2\r\n");
  ASSERT_TRUE(lists.LoadItems());
  lists.Items().DeleteItem(0);
  lists.Items().StoreItem("Card");
  ASSERT_TRUE(lists.SaveItems());
  EXPECT_EQ(UserFile("items.ini"),
            "[Other]\r\nx = 1\r\n\r\n[items]\r\n1=Deposit\r\n2=Card\r\n\r\n[More]\r\ny=2\r\n");
}

struct UnreadableList {
  const char* file;
  const char* message;
};

class UnreadableListTest : public ReferenceListsTest,
                           public ::testing::WithParamInterface<UnreadableList> {};

TEST_P(UnreadableListTest, AFileThatCannotBeReadIsReportedAndNeverOverwritten) {
  const char* text =
      "[Categories]\r\n1=A\r\n[Names]\r\n1=B\r\n[B]\r\nAmount=1\r\n[Items]\r\n1=C\r\n";
  for (const char* file : kListFiles) AddUserFile(file, text);
  disk.unreadable.insert(kUserDataFolder + "/" + GetParam().file);

  EXPECT_FALSE(lists.LoadReferenceLists());
  EXPECT_THAT(messages.lines, ElementsAre("message: " + std::string(GetParam().message)));
  lists.Categories().AddCategory("New");
  lists.PayNames().StorePayName({1.0_money, "New", "", ""}, true);
  lists.Items().StoreItem("New");
  EXPECT_TRUE(lists.SaveReferenceLists());
  for (const char* file : kListFiles) {
    if (file == std::string(GetParam().file)) {
      EXPECT_EQ(UserFile(file), text);
    } else {
      EXPECT_NE(UserFile(file), text) << file << " was loaded, so it is written";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachList, UnreadableListTest,
    ::testing::Values(UnreadableList{"category.ini", "Error loading categories."},
                      UnreadableList{"paynames.ini", "Error loading pay names."},
                      UnreadableList{"items.ini", "Error loading items."}));

TEST_F(ReferenceListsTest, TwoFailedLoadsShowTwoMessagesAndTheThirdListLoads) {
  AddUserFile("category.ini", "");
  AddUserFile("items.ini", "");
  AddUserFile("paynames.ini", "[Names]\r\n1=Acme\r\n[Acme]\r\nAmount=-1\r\n");
  disk.unreadable = {kUserDataFolder + "/category.ini", kUserDataFolder + "/items.ini"};
  EXPECT_FALSE(lists.LoadReferenceLists());
  EXPECT_THAT(messages.lines,
              ElementsAre("message: Error loading categories.", "message: Error loading items."));
  EXPECT_EQ(lists.PayNames().PayNameAt(0).name, "Acme");
}

TEST_F(ReferenceListsTest, FailedWritesAreReportedOneByOne) {
  ASSERT_TRUE(lists.LoadReferenceLists());
  disk.refused = {kUserDataFolder + "/category.ini", kUserDataFolder + "/paynames.ini",
                  kUserDataFolder + "/items.ini"};
  EXPECT_FALSE(lists.SaveReferenceLists());
  EXPECT_THAT(messages.lines, ElementsAre("message: Error writing categories.\n" + kUserDataFolder +
                                              "/category.ini: Permission denied",
                                          "message: Error writing pay names.\n" + kUserDataFolder +
                                              "/paynames.ini: Permission denied",
                                          "message: Error writing items.\n" + kUserDataFolder +
                                              "/items.ini: Permission denied"));
}

TEST_F(ReferenceListsTest, WithoutADataFolderNothingIsReadOrWritten) {
  disk.refused.insert("/home/ann/.local/share/Norvane");
  EXPECT_FALSE(lists.LoadCategories());
  EXPECT_THAT(messages.lines,
              ElementsAre("message: Unable to create folder '/home/ann/.local/share/Norvane'."));
  EXPECT_TRUE(lists.SaveCategories());
  EXPECT_EQ(disk.files.size(), 0u);
}

}  // namespace
}  // namespace kexa
