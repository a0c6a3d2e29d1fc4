#include "dialogs/transaction_form.h"

#include <gtest/gtest.h>

#include "support/entry_lists_fixture.h"
#include "support/scripted_ui.h"
#include "support/test_clock.h"
#include "values/calendar.h"

namespace kexa {
namespace {

using F = TransactionField;
using Texts = std::vector<std::string>;

class TransactionFormTest : public testing::Test {
 protected:
  static TransactionDialogRequest NewRequest() {
    TransactionDialogRequest request;
    request.dateText = "03/15/24";
    request.suggestedCheckNumber = 105;
    return request;
  }
  TransactionDialogRequest EditRequest(ColumnId focus) const {
    TransactionDialogRequest request;
    request.title = "Edit Transaction";
    request.editing = true;
    request.focus = focus;
    Transaction& t = request.source;
    t.amount = -25.0_money;
    t.date = calendar.ParseDate("2/29/24");
    t.payee = "grocer";
    t.item = "ATM";
    t.category = "Food";
    t.subcategory = "Lunch";
    t.memo = "bread";
    t.status = {'X', '-', '-'};
    return request;
  }

  void ChoosePayee(TransactionForm& f, const std::string& name) {
    f.PayeeBox().Typed(name, f.PayeeBox().FindExact(name));
    f.PayeeSelectionChanged();
  }
  void TypePayee(TransactionForm& f, const std::string& text) { f.PayeeBox().Typed(text, -1); }

  EntryListsFixture lists;
  test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
  Transcript transcript;
  ScriptedUi ui{transcript};
  TransactionForm form{NewRequest(), lists.Lists(), calendar, ui};
};

TEST_F(TransactionFormTest, ANewDebitOffersTheCheckNumberAndACreditTakesItAway) {
  EXPECT_EQ(form.Title(), "New Transaction");
  EXPECT_EQ(form.Kind(), TransactionForm::kDebit);
  EXPECT_STREQ(form.PayeeLabel(), "&Payee:");
  EXPECT_EQ(form.InitialFocus(), F::Payee);
  EXPECT_EQ(TextsOf(form.ItemBox()), (Texts{"Check 105", "ATM", "Deposit"}));
  EXPECT_EQ(DataOf(form.ItemBox()), (std::vector<int>{-1, 0, 1}));
  EXPECT_EQ(form.ItemBox().EditText(), "");
  EXPECT_EQ(TextsOf(form.PayeeBox()), (Texts{"Employer", "Grocer", "Landlord"}));

  form.Categories().SetCategoryText("Food");
  form.ChooseKind(TransactionForm::kCredit);
  EXPECT_STREQ(form.PayeeLabel(), "&Payer:");
  EXPECT_EQ(TextsOf(form.ItemBox()), (Texts{"ATM", "Deposit"}));
  EXPECT_EQ(form.Categories().Box().EditText(), "");
  EXPECT_FALSE(form.Categories().SubcategoryBox().Enabled());
  form.ChooseKind(TransactionForm::kDebit);
  EXPECT_EQ(form.ItemBox().Items().front().text, "Check 105");
}

TEST_F(TransactionFormTest, ChoosingAPayNameFillsKindAmountAndCategories) {
  ChoosePayee(form, "Employer");
  EXPECT_EQ(form.Kind(), TransactionForm::kCredit);
  EXPECT_EQ(form.AmountText(), "1200.00");
  EXPECT_EQ(form.Categories().Box().EditText(), "Salary");
  ChoosePayee(form, "Grocer");
  EXPECT_EQ(form.Kind(), TransactionForm::kDebit);
  EXPECT_EQ(form.AmountText(), "42.50");
  EXPECT_EQ(form.Categories().Box().EditText(), "Food");
  EXPECT_EQ(form.Categories().SubcategoryBox().EditText(), "Dinner");
  form.ChooseKind(TransactionForm::kCredit);
  EXPECT_EQ(form.Categories().Box().EditText(), "");
  EXPECT_EQ(form.Categories().SubcategoryBox().EditText(), "");
}

TEST_F(TransactionFormTest, OkReturnsTheFieldsAndRemembersThePayNameAndItem) {
  TypePayee(form, "  [Home] Rent ");
  form.AmountText() = "1,250.75";
  form.ItemBox().Typed("Transfer", -1);
  form.Memo() = " May^\n ";
  form.Categories().Box().Typed("Housing ", -1);
  form.Categories().SubcategoryBox().Typed("Rent", -1);
  std::optional<TransactionEntry> entry = form.Accept();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->amount, -1250.75_money);
  EXPECT_EQ(entry->date, calendar.ParseDate("3/15/24"));
  EXPECT_EQ(entry->payee, "(Home) Rent");
  EXPECT_EQ(entry->item, "Transfer");
  EXPECT_EQ(entry->memo, "May");
  EXPECT_EQ(entry->category, "Housing");
  EXPECT_EQ(entry->subcategory, "Rent");
  const PayName& stored = lists.payNames.PayNameAt(0);
  EXPECT_EQ(stored.name, "(Home) Rent");
  EXPECT_EQ(stored.amount, -1250.75_money);
  EXPECT_EQ(stored.category, "Housing");
  EXPECT_EQ(lists.items.Items().back(), "Transfer");
  EXPECT_EQ(lists.categories.FindCategory("Housing"), 4);
  EXPECT_TRUE(transcript.lines.empty());
}

TEST_F(TransactionFormTest, TheItemIsStoredOnlyWhenItIsNoCheckNumber) {
  const struct {
    const char* typed;
    const char* item;
    bool stored;
  } cases[] = {{"Check 105", "105", false}, {"Check", "Check", true}, {"Check ", "Check", true},
               {" 212 ", "212", false},     {"0", "0", true},         {"", "", false}};
  for (const auto& c : cases) {
    EntryListsFixture fresh;
    TransactionForm typed{NewRequest(), fresh.Lists(), calendar, ui};
    TypePayee(typed, "Shop");
    typed.ItemBox().Typed(c.typed, -1);
    std::optional<TransactionEntry> entry = typed.Accept();
    ASSERT_TRUE(entry) << c.typed;
    EXPECT_EQ(entry->item, c.item);
    EXPECT_EQ(fresh.items.Items().size(), c.stored ? 3u : 2u) << c.typed;
  }
}

TEST_F(TransactionFormTest, ProblemsComeInOrderWithTheirFieldAndMessage) {
  const struct {
    const char* payee;
    const char* amount;
    const char* date;
    std::size_t memoLength;
    F field;
    const char* message;
  } cases[] = {
      {"", "abc", "x", 80, F::Memo, "Please enter no more than 79 characters."},
      {"", "0.001", "", 79, F::Amount, "The amount entered is invalid."},
      {"", "2,000,000,000,000", "", 0, F::Amount, "The amount entered is invalid."},
      {"", "5", "13/45/24", 0, F::Date, "The date entered is invalid."},
      {"  ", "5", "", 0, F::Payee, "Payer/payee cannot be blank."},
      {"Shop", "5", "03/15/2024x", 0, F::Date, "Please enter no more than 10 characters."},
  };
  for (const auto& c : cases) {
    TransactionForm typed{NewRequest(), lists.Lists(), calendar, ui};
    TypePayee(typed, c.payee);
    typed.AmountText() = c.amount;
    typed.DateText() = c.date;
    typed.Memo() = std::string(c.memoLength, 'm');
    transcript.lines.clear();
    EXPECT_FALSE(typed.Accept()) << c.message;
    EXPECT_EQ(typed.ProblemField(), c.field) << c.message;
    EXPECT_EQ(transcript.lines, (Texts{std::string("message: ") + c.message}));
  }
  EXPECT_EQ(lists.payNames.PayNameCount(), 3);
}

TEST_F(TransactionFormTest, AnEmptyAmountIsZeroAndAnEmptyDateToday) {
  TypePayee(form, "Shop");
  form.AmountText() = "";
  form.DateText() = " ";
  std::optional<TransactionEntry> entry = form.Accept();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->amount, 0.00_money);
  EXPECT_EQ(entry->date, calendar.Today());
}

TEST_F(TransactionFormTest, EditingShowsTheTransactionAndNeverFillsFromThePayNames) {
  TransactionForm edit{EditRequest(ColumnId::Memo), lists.Lists(), calendar, ui};
  EXPECT_EQ(edit.Title(), "Edit Transaction");
  EXPECT_EQ(edit.AmountText(), "25.00");
  EXPECT_EQ(edit.Kind(), TransactionForm::kDebit);
  EXPECT_EQ(edit.DateText(), "02/29/24");
  EXPECT_EQ(edit.Memo(), "bread");
  EXPECT_EQ(edit.PayeeBox().EditText(), "Grocer");
  EXPECT_EQ(edit.ItemBox().Items().front().text, "ATM");
  EXPECT_EQ(edit.Categories().Box().EditText(), "Food");
  EXPECT_EQ(edit.Categories().SubcategoryBox().EditText(), "Lunch");
  EXPECT_EQ(edit.InitialFocus(), F::Memo);
  EXPECT_TRUE(edit.AmountAndKindEnabled());

  ChoosePayee(edit, "Employer");
  EXPECT_EQ(edit.AmountText(), "25.00");
  edit.ItemBox().Typed("Counter", -1);
  edit.DateText() = "3/1/24";
  std::optional<TransactionEntry> entry = edit.Accept();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->payee, "Employer");
  EXPECT_EQ(lists.items.Items().size(), 2u);
  EXPECT_EQ(lists.payNames.PayNameAt(0).amount, -25.0_money);
  EXPECT_EQ(lists.payNames.PayNameAt(0).category, "Food");
}

TEST_F(TransactionFormTest, ASplitTransactionKeepsItsAmountAndKind) {
  TransactionDialogRequest request = EditRequest(ColumnId::Amount);
  request.source.EnsureSplits();
  TransactionForm edit{request, lists.Lists(), calendar, ui};
  EXPECT_FALSE(edit.AmountAndKindEnabled());
  EXPECT_EQ(edit.InitialFocus(), F::Payee);
  const struct {
    ColumnId focus;
    F field;
  } focus[] = {{ColumnId::Date, F::Date},         {ColumnId::Item, F::Item},
               {ColumnId::Category, F::Category}, {ColumnId::Subcategory, F::Subcategory},
               {ColumnId::Status, F::Payee},      {ColumnId::Balance, F::Payee}};
  for (const auto& c : focus) {
    TransactionForm other{EditRequest(c.focus), lists.Lists(), calendar, ui};
    EXPECT_EQ(other.InitialFocus(), c.field);
  }
}

TEST_F(TransactionFormTest, CtrlDDeletesTheChosenPayNameOrItem) {
  form.DeleteListEntry(F::Payee);
  EXPECT_EQ(transcript.lines, (Texts{"beep"}));
  ChoosePayee(form, "Landlord");
  form.DeleteListEntry(F::Payee);
  EXPECT_EQ(TextsOf(form.PayeeBox()), (Texts{"Employer", "Grocer"}));
  EXPECT_EQ(form.PayeeBox().EditText(), "Grocer");
  EXPECT_EQ(form.AmountText(), "42.50");
  EXPECT_EQ(lists.payNames.PayNameCount(), 2);

  form.ItemBox().Typed("Check 105", 0);
  form.DeleteListEntry(F::Item);
  EXPECT_EQ(transcript.lines, (Texts{"beep", "beep"}));
  form.ItemBox().Typed("ATM", 1);
  form.DeleteListEntry(F::Item);
  EXPECT_EQ(lists.items.Items(), (Texts{"Deposit"}));
  EXPECT_EQ(TextsOf(form.ItemBox()), (Texts{"Check 105", "Deposit"}));
  EXPECT_EQ(DataOf(form.ItemBox()), (std::vector<int>{-1, 0}));
  EXPECT_EQ(form.ItemBox().EditText(), "Deposit");

  form.DeleteListEntry(F::Memo);
  EXPECT_EQ(transcript.lines.size(), 3u);
}

}  // namespace
}  // namespace kexa
