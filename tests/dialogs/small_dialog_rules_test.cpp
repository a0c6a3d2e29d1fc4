#include <gtest/gtest.h>

#include "dialogs/account_choice.h"
#include "dialogs/date_fields.h"
#include "dialogs/find_text_form.h"
#include "support/test_clock.h"
#include "values/calendar.h"

namespace kexa {
namespace {

class DateFieldsTest : public testing::Test {
 protected:
  test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
};

TEST_F(DateFieldsTest, ADateFieldMustHoldADateOfAtMostTenCharacters) {
  EXPECT_EQ(DateFieldProblem("4/1/24", calendar), std::nullopt);
  EXPECT_EQ(DateFieldProblem("", calendar), "The date entered is invalid.");
  EXPECT_EQ(DateFieldProblem("13/45/24", calendar), "The date entered is invalid.");
  EXPECT_EQ(DateFieldProblem("04/01/2024x", calendar), "Please enter no more than 10 characters.");
}

TEST_F(DateFieldsTest, TheRangeIsCheckedStartThenEndThenTheirOrder) {
  using F = DateRangeProblem;
  const struct {
    const char* start;
    const char* end;
    std::optional<F::Field> field;
    const char* message;
  } cases[] = {
      {"4/1/24", "4/1/24", std::nullopt, ""},
      {"3/31/24", "4/1/24", std::nullopt, ""},
      {"4/2/24", "4/1/24", F::Start, "The start date cannot exceed the end date."},
      {"4/2/24", "12/31/23", F::Start, "The start date cannot exceed the end date."},
      {"soon", "later", F::Start, "The date entered is invalid."},
      {"4/1/24", "later", F::End, "The date entered is invalid."},
      {"4/1/24", "12345678901", F::End, "Please enter no more than 10 characters."},
  };
  for (const auto& c : cases) {
    const std::optional<F> problem = CheckDateRange({c.start, c.end}, calendar);
    ASSERT_EQ(problem.has_value(), c.field.has_value()) << c.start << " " << c.end;
    if (!problem) continue;
    EXPECT_EQ(problem->field, *c.field) << c.start << " " << c.end;
    EXPECT_EQ(problem->message, c.message);
  }
}

TEST(FindTextTest, TheTextComesBackWithTheButtonAndWithoutRecordBreaks) {
  FindDialogResult result;
  ASSERT_EQ(ReadFindText("rent^due\r\n", FindButton::FindPrevious, result), std::nullopt);
  EXPECT_EQ(result.button, FindButton::FindPrevious);
  EXPECT_EQ(result.text, "rent due  ");
  EXPECT_TRUE(CanFind("r"));
  EXPECT_FALSE(CanFind(""));
}

TEST(FindTextTest, ATextOverThirtyTwoCharactersIsRefused) {
  FindDialogResult result{FindButton::Cancel, "kept"};
  std::string text(32, 'x');
  EXPECT_EQ(ReadFindText(text, FindButton::FindNext, result), std::nullopt);
  text = std::string(10, 'x') + "\xC3\xA9";  // eleven characters, twelve bytes
  for (int i = 0; i < 2; ++i) text += text;
  EXPECT_EQ(ReadFindText(text, FindButton::FindNext, result),
            "Please enter no more than 32 characters.");
  EXPECT_EQ(result.text, std::string(32, 'x'));
}

TEST(AccountChoiceTest, AccountsAreListedByNameIgnoringCase) {
  EXPECT_EQ(ListedAccountOrder({"savings", "Checking", "Visa", "checking"}),
            (std::vector<std::size_t>{1, 3, 0, 2}));
  EXPECT_TRUE(ListedAccountOrder({}).empty());
}

}  // namespace
}  // namespace kexa
