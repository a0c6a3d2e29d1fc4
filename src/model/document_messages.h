#pragma once

#include <string_view>

namespace kexa {

// Messages of the account document and its commands.
inline constexpr std::string_view kDocumentFull = "This document is full.";
inline constexpr std::string_view kTooManyToExpand =
    "This document contains too many transactions to expand splits.";
inline constexpr std::string_view kNoDatesInRange =
    "There are no transactions with dates in the specified range.";
inline constexpr std::string_view kOpenElsewhere = "The account is open in another program.";
// Asked before a save writes over a file another program changed; the file's path follows.
inline constexpr std::string_view kChangedOnDisk =
    "Another program has changed this account's file since Kexa read it:\n";
inline constexpr std::string_view kWriteOverChanges = "\nSave anyway and replace those changes?";

}  // namespace kexa
