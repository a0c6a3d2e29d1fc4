#pragma once

#include <string_view>

namespace kexa {

inline constexpr std::string_view kCategorySummaryTitle = "Category Summary";
inline constexpr std::string_view kCreditDebitSummaryTitle = "Credit/Debit Summary";
inline constexpr std::string_view kNoSubcategory = "<no subcategory>";
inline constexpr std::string_view kNoCategorySummaryRows =
    "There are not any transactions which can be used in a category summary\n"
    "in the current selection.";
inline constexpr std::string_view kNoCreditDebitSummaryRows =
    "There are not any cleared transactions in the current selection.";

}  // namespace kexa
