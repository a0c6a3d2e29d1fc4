#include "dialogs/category_box.h"

#include <gtest/gtest.h>

#include "support/entry_lists_fixture.h"
#include "support/scripted_ui.h"

namespace kexa {
namespace {

using Texts = std::vector<std::string>;

class CategoryBoxTest : public testing::Test {
 protected:
  CategoryBoxTest() { box.AttachSubcategoryBox(); }

  void TypeCategory(const std::string& text) {
    box.Box().Typed(text, -1);
    box.CategoryTextChanged();
  }
  void TypeSubcategory(const std::string& text) { box.SubcategoryBox().Typed(text, -1); }
  void ChooseCategory(const std::string& text) {
    box.Box().Typed(text, box.Box().FindExact(text));
    box.Box().SetEditSelection(0, text.size());
    box.CategorySelectionChanged();
  }
  const std::string& SelectedCategory() {
    static const std::string none = "(none)";
    int at = box.Box().Selected();
    return at < 0 ? none : box.Box().Items()[at].text;
  }
  // Every line's data names the category the line shows.
  void ExpectDataNamesCategories() {
    for (const ListItem& item : box.Box().Items()) {
      EXPECT_EQ(lists.categories.CategoryName(item.data), item.text);
    }
  }

  EntryListsFixture lists;
  Transcript transcript;
  ScriptedUi ui{transcript};
  CategoryBox box{lists.categories, ui};
};

TEST_F(CategoryBoxTest, ListsCategoriesSortedWithTheirIndexAndFollowsTheTypedCategory) {
  EXPECT_EQ(TextsOf(box.Box()), (Texts{"Auto", "Bank", "Food", "Rent"}));
  EXPECT_EQ(DataOf(box.Box()), (std::vector<int>{2, 3, 1, 0}));
  EXPECT_FALSE(box.SubcategoryBox().Enabled());

  TypeCategory("fOOD");
  EXPECT_EQ(TextsOf(box.SubcategoryBox()), (Texts{"Dinner", "Lunch"}));
  EXPECT_EQ(DataOf(box.SubcategoryBox()), (std::vector<int>{1, 0}));
  EXPECT_TRUE(box.SubcategoryBox().Enabled());

  TypeCategory("Travel");
  EXPECT_TRUE(box.SubcategoryBox().Items().empty());
  EXPECT_TRUE(box.SubcategoryBox().Enabled());
  TypeCategory("");
  EXPECT_FALSE(box.SubcategoryBox().Enabled());
}

TEST_F(CategoryBoxTest, CommitCleansTheTextsAndShowsThemAsStored) {
  TypeCategory(" food: ");
  TypeSubcategory(" Lunch");
  box.CommitCategory();
  EXPECT_EQ(lists.categories.CategoryCount(), 4);
  EXPECT_EQ(SelectedCategory(), "Food");
  EXPECT_EQ(box.SubcategoryBox().EditText(), "Lunch");
  EXPECT_EQ(box.SubcategoryBox().Selected(), box.SubcategoryBox().FindExact("Lunch"));

  TypeCategory("Travel^\r\n");
  TypeSubcategory("Air");
  box.CommitCategory();
  int travel = lists.categories.FindCategory("Travel");
  ASSERT_EQ(travel, 4);
  EXPECT_EQ(lists.categories.Subcategories(travel), (Texts{"Air"}));
  EXPECT_EQ(SelectedCategory(), "Travel");
}

TEST_F(CategoryBoxTest, ANewSubcategoryGoesLastInTheListButSortedInTheBox) {
  ChooseCategory("Food");
  TypeSubcategory("Breakfast");
  box.CommitCategory();
  EXPECT_EQ(lists.categories.Subcategories(1), (Texts{"Lunch", "Dinner", "Breakfast"}));
  EXPECT_EQ(TextsOf(box.SubcategoryBox()), (Texts{"Breakfast", "Dinner", "Lunch"}));
  EXPECT_EQ(box.SubcategoryBox().Selected(), 0);
}

TEST_F(CategoryBoxTest, ABlankCategoryCommitsNothing) {
  for (const char* blank : {"", "  ", " : "}) {
    TypeCategory(blank);
    TypeSubcategory("Lunch");
    box.CommitCategory();
  }
  EXPECT_EQ(lists.categories.CategoryCount(), 4);
  EXPECT_EQ(lists.categories.Subcategories(1).size(), 2u);
}

TEST_F(CategoryBoxTest, DeletingAnUnknownCategoryBeepsAndChangesNothing) {
  TypeCategory("Travel");
  box.DeleteCategory();
  EXPECT_EQ(transcript.lines, (Texts{"beep"}));
  EXPECT_EQ(lists.categories.CategoryCount(), 4);
  TypeSubcategory("Nothing");
  box.DeleteSubcategory();
  EXPECT_EQ(transcript.lines.size(), 2u);
}

TEST_F(CategoryBoxTest, DeletingSelectsTheNextLineOrTheLastAndKeepsTheDataRight) {
  ChooseCategory("Bank");
  box.DeleteCategory();
  EXPECT_EQ(TextsOf(box.Box()), (Texts{"Auto", "Food", "Rent"}));
  EXPECT_EQ(SelectedCategory(), "Food");
  ExpectDataNamesCategories();

  ChooseCategory("Rent");
  box.DeleteCategory();
  EXPECT_EQ(SelectedCategory(), "Food");
  EXPECT_EQ(TextsOf(box.SubcategoryBox()), (Texts{"Dinner", "Lunch"}));
  ExpectDataNamesCategories();

  ChooseCategory("Auto");
  box.DeleteCategory();
  ChooseCategory("Food");
  box.DeleteCategory();
  EXPECT_EQ(box.Box().Count(), 0);
  EXPECT_EQ(box.Box().Selected(), -1);
  EXPECT_EQ(lists.categories.CategoryCount(), 0);
}

TEST_F(CategoryBoxTest, DeletingASubcategoryRenumbersTheRest) {
  ChooseCategory("Food");
  box.SubcategoryBox().Typed("Lunch", box.SubcategoryBox().FindExact("Lunch"));
  box.DeleteSubcategory();
  EXPECT_EQ(lists.categories.Subcategories(1), (Texts{"Dinner"}));
  EXPECT_EQ(TextsOf(box.SubcategoryBox()), (Texts{"Dinner"}));
  EXPECT_EQ(DataOf(box.SubcategoryBox()), (std::vector<int>{0}));
  EXPECT_EQ(box.SubcategoryBox().EditText(), "Dinner");
}

TEST_F(CategoryBoxTest, TheUnassignedTextLeavesTheSubcategoryBoxDisabled) {
  box.SetCategoryText(kUnassignedSplit);
  EXPECT_EQ(box.Box().EditText(), kUnassignedSplit);
  EXPECT_FALSE(box.SubcategoryBox().Enabled());
  EXPECT_TRUE(box.SubcategoryBox().Items().empty());

  box.SetCategoryText("auto");
  EXPECT_EQ(SelectedCategory(), "Auto");
  box.SetSubcategory("GAS");
  EXPECT_EQ(box.SubcategoryBox().EditText(), "Gas");
  box.SetSubcategory("Tolls");
  EXPECT_EQ(box.SubcategoryBox().Selected(), -1);
  EXPECT_EQ(box.SubcategoryBox().EditText(), "Tolls");
}

}  // namespace
}  // namespace kexa
