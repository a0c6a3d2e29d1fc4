#pragma once

#include <string_view>

namespace kexa {

// Messages of the account document and its commands.
inline constexpr std::string_view kDocumentFull = "This document is full.";
inline constexpr std::string_view kTooManyToExpand =
    "This document contains too many transactions to expand splits.";
inline constexpr std::string_view kNoDatesInRange =
    "There are no transactions with dates in the specified range.";

}  // namespace kexa
