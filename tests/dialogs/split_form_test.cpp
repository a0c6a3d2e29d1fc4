#include "dialogs/split_form.h"

#include <gtest/gtest.h>

#include "support/entry_lists_fixture.h"
#include "support/scripted_ui.h"

namespace kexa {
namespace {

using Texts = std::vector<std::string>;

SplitDialogRequest Unsplit(double total, const char* category = "", const char* sub = "") {
  SplitDialogRequest request;
  request.splits.total = MoneyOf(total);
  request.splits.category = category;
  request.splits.subcategory = sub;
  return request;
}

SplitItem Split(double amount, const char* category, const char* memo = "") {
  return SplitItem{memo, MoneyOf(amount), category, ""};
}

class SplitFormTest : public testing::Test {
 protected:
  void TypeAmount(SplitForm& form, const char* text) {
    form.EditAmount(text);
    form.Commit();
  }
  void TypeCategory(SplitForm& form, const std::string& category, const std::string& sub = "") {
    form.Categories().Box().Typed(category, -1);
    form.Categories().CategoryTextChanged();
    form.Categories().SubcategoryBox().Typed(sub, -1);
    form.Edited(SplitField::Category);
    form.Commit();
  }

  EntryListsFixture lists;
  Transcript transcript;
  ScriptedUi ui{transcript};
};

TEST_F(SplitFormTest, AFirstAmountBecomesASplitAndTheRestStaysUnassigned) {
  SplitForm form{Unsplit(100.0), lists.categories, ui};
  EXPECT_EQ(form.Title(), "Split Transaction [100.00]");
  EXPECT_EQ(TextsOf(form.Lines()), (Texts{"1: [100.00]"}));
  EXPECT_EQ(form.AmountText(), "100.00");
  EXPECT_EQ(form.InitialFocus(), SplitField::Amount);
  EXPECT_FALSE(form.SplitSelected());

  TypeAmount(form, "40");
  EXPECT_EQ(TextsOf(form.Lines()), (Texts{"1: 40.00", "2: [60.00]"}));
  EXPECT_EQ(form.Splits().items.at(0), Split(40.0, kUnassignedSplit));
  EXPECT_EQ(form.Lines().Selected(), 0);
  EXPECT_EQ(form.Categories().Box().EditText(), kUnassignedSplit);
  EXPECT_TRUE(form.SplitSelected());
  EXPECT_TRUE(form.Modified());
}

TEST_F(SplitFormTest, AmountsNeverExceedTheTotalAndZeroKeepsTheOldAmount) {
  SplitForm form{Unsplit(-100.0), lists.categories, ui};
  EXPECT_EQ(form.Title(), "Split Transaction [-100.00]");
  TypeAmount(form, "150");
  EXPECT_EQ(form.Splits().items.at(0).amount, -100.0_money);
  EXPECT_EQ(TextsOf(form.Lines()), (Texts{"1: 100.00"}));

  TypeAmount(form, "30.005");
  EXPECT_EQ(form.Splits().items.at(0).amount, -30.01_money);
  EXPECT_EQ(TextsOf(form.Lines()), (Texts{"1: 30.01", "2: [69.99]"}));
  TypeAmount(form, "0");
  EXPECT_EQ(form.AmountText(), "30.01");
  EXPECT_EQ(form.Splits().items.at(0).amount, -30.01_money);
}

TEST_F(SplitFormTest, CategoriesOfSplitsAreCommittedToTheListsAndClearedToUnassigned) {
  SplitDialogRequest request = Unsplit(50.0);
  request.splits.items = {Split(20.0, "Food"), Split(30.0, "Auto")};
  request.initialSelection = 1;
  SplitForm form{request, lists.categories, ui};
  EXPECT_EQ(form.InitialFocus(), SplitField::Lines);
  EXPECT_EQ(form.Lines().Selected(), 1);
  EXPECT_EQ(form.AmountText(), "30.00");
  EXPECT_EQ(form.Categories().Box().EditText(), "Auto");

  TypeCategory(form, " Travel: ", "Air");
  EXPECT_EQ(form.Splits().items[1].category, "Travel");
  EXPECT_EQ(form.Splits().items[1].subcategory, "Air");
  EXPECT_EQ(lists.categories.Subcategories(lists.categories.FindCategory("Travel")),
            (Texts{"Air"}));

  TypeCategory(form, "");
  EXPECT_EQ(form.Splits().items[1].category, kUnassignedSplit);
  EXPECT_EQ(form.Splits().items[1].subcategory, "");
  EXPECT_EQ(form.Categories().Box().EditText(), kUnassignedSplit);
  EXPECT_FALSE(form.Categories().SubcategoryBox().Enabled());
}

TEST_F(SplitFormTest, MemoAndSubcategoryChangeOnlyTheSelectedSplit) {
  SplitDialogRequest request = Unsplit(50.0);
  request.splits.items = {Split(50.0, "Food")};
  SplitForm form{request, lists.categories, ui};
  form.EditMemo("  lunch out ^ ");
  form.Commit();
  form.Categories().SubcategoryBox().Typed("Snacks", -1);
  form.Edited(SplitField::Subcategory);
  form.Commit();
  EXPECT_EQ(form.Splits().items[0].memo, "lunch out");
  EXPECT_EQ(form.Splits().items[0].subcategory, "Snacks");
  EXPECT_EQ(lists.categories.Subcategories(1), (Texts{"Lunch", "Dinner", "Snacks"}));
}

TEST_F(SplitFormTest, RemoveSelectsTheNextLineAndBeepsOnTheRemainder) {
  SplitDialogRequest request = Unsplit(60.0);
  request.splits.items = {Split(10.0, "Food"), Split(20.0, "Auto")};
  SplitForm form{request, lists.categories, ui};
  EXPECT_EQ(TextsOf(form.Lines()), (Texts{"1: 10.00", "2: 20.00", "3: [30.00]"}));
  form.Remove();
  EXPECT_EQ(TextsOf(form.Lines()), (Texts{"1: 20.00", "2: [40.00]"}));
  EXPECT_EQ(form.Lines().Selected(), 0);
  EXPECT_EQ(form.Categories().Box().EditText(), "Auto");
  form.Remove();
  EXPECT_FALSE(form.SplitSelected());
  EXPECT_EQ(form.AmountText(), "60.00");
  form.Remove();
  EXPECT_EQ(transcript.lines, (Texts{"beep"}));
  EXPECT_TRUE(form.Modified());
}

TEST_F(SplitFormTest, OkTurnsTheRemainderIntoASplitOfTheOldCategoryAndMergesEqualSplits) {
  SplitDialogRequest request = Unsplit(100.0, "Food", "Lunch");
  request.splits.items = {Split(30.0, "Auto", "oil"), Split(25.0, "Rent"),
                          Split(20.0, "auto", "OIL")};
  SplitForm form{request, lists.categories, ui};
  ASSERT_TRUE(form.Accept());
  const auto& items = form.Splits().items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], Split(50.0, "Auto", "oil"));
  EXPECT_EQ(items[1], Split(25.0, "Rent"));
  EXPECT_EQ(items[2], (SplitItem{"", 25.0_money, "Food", "Lunch"}));

  SplitForm unnamed{Unsplit(10.0, "", "Lunch"), lists.categories, ui};
  ASSERT_TRUE(unnamed.Accept());
  EXPECT_EQ(unnamed.Splits().items.at(0), Split(10.0, kUnassignedSplit));
}

TEST_F(SplitFormTest, DroppingThePendingAmountLeavesTheSplitsAsTheyWere) {
  SplitDialogRequest request = Unsplit(100.0);
  request.splits.items = {Split(100.0, "Food")};
  SplitForm form{request, lists.categories, ui};
  form.EditAmount("40");
  form.DropPending();
  form.Commit();
  EXPECT_EQ(form.Splits(), request.splits);
  EXPECT_FALSE(form.Modified());
}

TEST_F(SplitFormTest, ThirtySplitsAreTheMost) {
  SplitDialogRequest request = Unsplit(100.0);
  for (int i = 0; i < 29; ++i) request.splits.items.push_back(Split(1.0, "Food"));
  SplitForm form{request, lists.categories, ui};
  form.SelectLine(29);
  TypeAmount(form, "5");
  EXPECT_EQ(form.Splits().items.size(), 29u);
  ASSERT_EQ(form.TakeLimitMessage(), SplitForm::LimitMessage::Reached);
  EXPECT_FALSE(form.TakeLimitMessage());
  form.ShowLimitMessage(SplitForm::LimitMessage::Reached);
  EXPECT_EQ(transcript.lines.back(),
            "message: The maximum allowed number of splits has been reached.");
  EXPECT_EQ(form.AmountText(), "71.00");

  TypeAmount(form, "71");
  EXPECT_EQ(form.Splits().items.size(), 30u);
  EXPECT_FALSE(form.TakeLimitMessage());
  form.SelectLine(0);
  TypeAmount(form, "0.5");
  EXPECT_EQ(form.TakeLimitMessage(), SplitForm::LimitMessage::AmountLocked);
  form.ShowLimitMessage(SplitForm::LimitMessage::AmountLocked);
  EXPECT_EQ(form.Splits().items[0].amount, 1.0_money);
  EXPECT_EQ(form.AmountText(), "1.00");
}

TEST_F(SplitFormTest, CtrlDDeletesCategoriesOnlyFromTheCategoryBoxes) {
  SplitForm form{Unsplit(10.0), lists.categories, ui};
  form.DeleteListEntry(SplitField::Amount);
  EXPECT_EQ(transcript.lines, (Texts{"beep"}));
  form.Categories().SetCategoryText("Bank");
  form.DeleteListEntry(SplitField::Category);
  EXPECT_EQ(lists.categories.FindCategory("Bank"), -1);
}

}  // namespace
}  // namespace kexa
