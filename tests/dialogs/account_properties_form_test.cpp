#include "dialogs/account_properties_form.h"

#include <gtest/gtest.h>

#include "support/test_clock.h"
#include "values/calendar.h"

namespace kexa {
namespace {

class AccountPropertiesFormTest : public testing::Test {
 protected:
  test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
  AccountPropertiesForm form{"123-45", "", "First Bank", "100.00", "0.00", "01/01/80"};
};

TEST_F(AccountPropertiesFormTest, ShowsBalancesWithTwoDecimalsAndTheDateInTheShortForm) {
  AccountProperties properties;
  properties.startBal = -12.5_money;
  properties.nextImport = calendar.ParseDate("3/15/24");
  AccountPropertiesForm shown = FormOfProperties(properties, calendar);
  EXPECT_EQ(shown.startBal, "-12.50");
  EXPECT_EQ(shown.minBal, "0.00");
  EXPECT_EQ(shown.nextImport, "03/15/24");
}

TEST_F(AccountPropertiesFormTest, BalanceFieldsKeepOnlyDigitsPointAndMinus) {
  const struct {
    const char* text;
    std::optional<Money> value;
  } cases[] = {{"-$12.50", -12.50_money}, {"", 0.00_money},         {"1,234.56", 1234.56_money},
               {"0.004", std::nullopt},   {"-0.009", std::nullopt}, {"0.01", 0.01_money},
               {"$ 7", 7.00_money}};
  for (const auto& c : cases) EXPECT_EQ(ReadBalanceField(c.text), c.value) << c.text;
}

TEST_F(AccountPropertiesFormTest, ProblemsComeInTheDialogsOrderOfChecks) {
  AccountProperties properties;
  form.comments = std::string(256, 'c');
  form.inst = std::string(64, 'i');
  form.startBal = "0.001";
  auto problem = ReadAccountProperties(form, calendar, properties);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->field, AccountPropertiesForm::Comments);
  EXPECT_EQ(problem->message, "Please enter no more than 255 characters.");

  form.comments = "fine";
  problem = ReadAccountProperties(form, calendar, properties);
  EXPECT_EQ(problem->field, AccountPropertiesForm::Institution);
  EXPECT_EQ(problem->message, "Please enter no more than 63 characters.");

  form.inst = "First Bank";
  problem = ReadAccountProperties(form, calendar, properties);
  EXPECT_EQ(problem->field, AccountPropertiesForm::StartingBalance);
  EXPECT_EQ(problem->message, "The amount entered is invalid.");

  form.startBal = "5";
  form.minBal = "-2,000,000,000,000";
  problem = ReadAccountProperties(form, calendar, properties);
  EXPECT_EQ(problem->field, AccountPropertiesForm::MinimumBalance);
  EXPECT_EQ(problem->message, "The amount entered is invalid.");

  form.minBal = "-999999999.99";
  form.nextImport = "  ";
  problem = ReadAccountProperties(form, calendar, properties);
  EXPECT_EQ(problem->field, AccountPropertiesForm::NextImport);
  EXPECT_EQ(problem->message, "The date entered is invalid.");
  EXPECT_EQ(properties, AccountProperties{});
}

TEST_F(AccountPropertiesFormTest, LimitsCountCharactersAndTextsLoseRecordBreaks) {
  AccountProperties properties;
  form.accNum = std::string(31, 'x');
  form.inst = "Caf\xC3\xA9 ";  // five characters, six bytes
  for (int i = 0; i < 11; ++i) form.inst += "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
  form.comments = "two^lines\r\nhere";
  form.nextImport = " 4/1/24 ";
  ASSERT_FALSE(ReadAccountProperties(form, calendar, properties));
  EXPECT_EQ(properties.comments, "two lines  here");
  EXPECT_EQ(properties.startBal, 100.0_money);
  EXPECT_EQ(properties.nextImport, calendar.ParseDate("4/1/24"));
}

}  // namespace
}  // namespace kexa
