#include "values/parse_amount.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace kexa {
namespace {

struct AmountCase {
  std::string_view text;
  std::optional<double> amount;  // none: not read
};

class ParseAmountTest : public testing::TestWithParam<AmountCase> {};

TEST_P(ParseAmountTest, ReadsLikeQifFiles) {
  double amount = 777.0;
  bool read = ParseAmount(GetParam().text, amount);
  ASSERT_EQ(read, GetParam().amount.has_value()) << GetParam().text;
  EXPECT_EQ(amount, GetParam().amount.value_or(777.0)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseAmountTest,
    testing::Values(AmountCase{"-12.34", -12.34}, AmountCase{"$-1,234.50", -1234.5},
                    AmountCase{"1.234,50", 1.2345}, AmountCase{"(25.00)", 25.0},
                    AmountCase{"USD 7", 7.0}, AmountCase{".5", 0.5}, AmountCase{"1e3", 1000.0},
                    AmountCase{"-", 0.0}, AmountCase{"", std::nullopt},
                    AmountCase{"none", std::nullopt}, AmountCase{"-inf", std::nullopt},
                    AmountCase{"-nan", std::nullopt}, AmountCase{"1e999", std::nullopt},
                    AmountCase{"-1e400", std::nullopt}));

}  // namespace
}  // namespace kexa
