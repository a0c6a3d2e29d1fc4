#include "lists/category_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "lists/category_file.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

CategoryList Read(std::string_view text) {
  auto list = ReadCategoryFile(ProfileFile(text));
  EXPECT_TRUE(list.has_value());
  return list.value_or(CategoryList());
}

TEST(CategoryListTest, AddsAndFindsNamesInAnyLetterCase) {
  CategoryList list;
  EXPECT_EQ(list.AddCategory("Food"), 0);
  EXPECT_EQ(list.AddCategory("Auto"), 1);
  EXPECT_EQ(list.AddCategory("food"), 0);
  EXPECT_EQ(list.AddCategory("ÉCOLE"), 2);
  EXPECT_EQ(list.FindCategory("école"), 2);
  EXPECT_EQ(list.FindCategory("Salary"), -1);
  EXPECT_EQ(list.CategoryCount(), 3);
  EXPECT_EQ(list.CategoryName(0), "Food");

  EXPECT_EQ(list.AddSubcategory(0, "Groceries"), 0);
  EXPECT_EQ(list.AddSubcategory(0, "GROCERIES"), 0);
  EXPECT_EQ(list.AddSubcategory(0, "Dining"), 1);
  EXPECT_EQ(list.AddSubcategory(-1, "Dining"), -1);
  EXPECT_EQ(list.FindSubcategory(0, "dining"), 1);
  EXPECT_EQ(list.FindSubcategory(1, "dining"), -1);

  list.DeleteSubcategory(0, 0);
  EXPECT_THAT(list.Subcategories(0), ElementsAre("Dining"));
  list.DeleteCategory(0);
  EXPECT_EQ(list.CategoryName(0), "Auto");
  EXPECT_EQ(list.FindCategory("école"), 1);
  list.DeleteCategory(7);  // outside the list: nothing happens
  EXPECT_EQ(list.CategoryCount(), 2);
}

// A damaged line keeps the names after it, which the next save would drop.
TEST(CategoryListTest, ReadsTheNamesAfterAMissingEmptyOrBadKey) {
  CategoryList gap = Read("[Categories]\n1=Auto\n2=Food\n4=Salary\n");
  EXPECT_EQ(gap.CategoryCount(), 3);
  CategoryList empty = Read("[Categories]\n1=Auto\n2=\n3=Salary\n");
  EXPECT_EQ(empty.CategoryCount(), 2);
  CategoryList bad = Read("[Categories]\n2=Food\n1=Auto\n3x=\n-4=Gift\n04=Tax\n5=Salary\n");
  ASSERT_EQ(bad.CategoryCount(), 3);
  EXPECT_EQ(bad.FindCategory("Salary"), 2);
  EXPECT_EQ(Read("").CategoryCount(), 0);
}

TEST(CategoryListTest, ANameListedTwiceIsOneEntryWithItsSectionReadTwice) {
  CategoryList list = Read(
      "[categories]\n1=Food\n2=FOOD\n3=Auto\n"
      "[FOOD]\n1=Groceries\n2=Groceries\n");
  EXPECT_EQ(list.CategoryCount(), 2);
  EXPECT_EQ(list.CategoryName(0), "Food");
  EXPECT_THAT(list.Subcategories(0),
              ElementsAre("Groceries", "Groceries", "Groceries", "Groceries"));
  EXPECT_THAT(list.Subcategories(1), IsEmpty());
}

TEST(CategoryListTest, CutsLongNamesAsTheFileReaderDoes) {
  std::string forty(40, 'x');
  CategoryList list =
      Read("[Categories]\n1=" + forty + "\n[" + forty.substr(0, 31) + "]\n1=" + forty + "\n");
  EXPECT_EQ(list.CategoryName(0), forty.substr(0, 31));
  EXPECT_THAT(list.Subcategories(0), ElementsAre(forty.substr(0, 32)));
}

TEST(CategoryListTest, WritesASectionOnlyForCategoriesWithSubcategories) {
  CategoryList list;
  list.AddCategory("Auto");
  int food = list.AddCategory("Food");
  list.AddCategory("Salary");
  list.AddSubcategory(food, "Groceries");
  list.AddSubcategory(food, "Restaurants");
  std::string text = CategoryFileText(list);
  EXPECT_EQ(text,
            "[Categories]\r\n1=Auto\r\n2=Food\r\n3=Salary\r\n\r\n"
            "[Food]\r\n1=Groceries\r\n2=Restaurants\r\n\r\n");
  CategoryList again = Read(text);
  EXPECT_EQ(CategoryFileText(again), text);
  EXPECT_THAT(again.Subcategories(1), ElementsAre("Groceries", "Restaurants"));
  EXPECT_EQ(CategoryFileText(CategoryList()), "[Categories]\r\n\r\n");
}

TEST(CategoryListTest, ACategoryNamedLikeTheListSectionKeepsItsOwnSubcategories) {
  for (const char* name : {"Categories", "CATEGORIES"}) {
    CategoryList list;
    list.AddCategory("Auto");
    list.AddSubcategory(list.AddCategory(name), "Lists");
    list.AddCategory("Salary");
    CategoryList again = Read(CategoryFileText(list));
    ASSERT_EQ(again.CategoryCount(), 3) << name;
    EXPECT_THAT(again.Subcategories(0), IsEmpty());
    EXPECT_THAT(again.Subcategories(1), ElementsAre("Lists")) << name;
  }
  CategoryList bare = Read("[Categories]\r\n1=Auto\r\n2=categories\r\n\r\n");
  EXPECT_THAT(bare.Subcategories(1), IsEmpty());
}

TEST(CategoryListTest, BlankNamesAreNotWrittenSoTheNamesAfterThemSurvive) {
  CategoryList list;
  list.AddCategory("Auto");
  int blank = list.AddCategory("  ");
  list.AddSubcategory(blank, "Lost anyway");
  int food = list.AddCategory("Food");
  list.AddSubcategory(food, "");
  list.AddSubcategory(food, "Groceries");
  CategoryList again = Read(CategoryFileText(list));
  EXPECT_EQ(again.CategoryCount(), 2);
  EXPECT_EQ(again.CategoryName(1), "Food");
  EXPECT_THAT(again.Subcategories(1), ElementsAre("Groceries"));
}

}  // namespace
}  // namespace kexa
