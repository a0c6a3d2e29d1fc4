#include "model/split_category.h"

#include <gtest/gtest.h>

#include <string>

namespace kexa {
namespace {

struct CategoryCase {
  std::string text;
  std::string category;
  std::string subcategory;  // "old" when it is left as it was
};

class SplitCategoryTest : public testing::TestWithParam<CategoryCase> {};

TEST_P(SplitCategoryTest, CategoryAndSubcategory) {
  std::string category = "old";
  std::string subcategory = "old";
  SplitCategory(GetParam().text, category, subcategory);
  EXPECT_EQ(category, GetParam().category);
  EXPECT_EQ(subcategory, GetParam().subcategory);
}

const std::string kFortyLetters(40, 'c');
const std::string kThirtyOneLetters(31, 'c');
// Text of two-byte characters; a cut keeps whole ones.
std::string Accents(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "\xC3\xA9";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCategoryTest,
    testing::Values(CategoryCase{"Food:Groceries", "Food", "Groceries"},
                    CategoryCase{"Food:", "Food", "old"}, CategoryCase{"Food", "Food", "old"},
                    CategoryCase{"Rent : Home", "Rent ", "Home"}, CategoryCase{":Home", "", "Home"},
                    CategoryCase{"Auto:Fuel:Diesel", "Auto", "Fuel:Diesel"},
                    CategoryCase{kFortyLetters, kThirtyOneLetters, "old"},
                    CategoryCase{"Gifts:" + kFortyLetters, "Gifts", kThirtyOneLetters},
                    CategoryCase{Accents(40) + ":x", Accents(31), "x"},
                    CategoryCase{"Gifts:    " + Accents(40), "Gifts", Accents(31)}));

}  // namespace
}  // namespace kexa
