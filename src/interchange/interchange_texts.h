#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kexa {

inline constexpr std::string_view kNothingImported =
    "No transactions were imported.\n\n"
    "Either the file is empty, or all dates in the file\n"
    "are before the next import date.";
inline constexpr std::string_view kExportFailed = "An error occurred while exporting the document.";
inline constexpr std::string_view kInvalidCsvFile =
    "The specified CSV file is invalid or is not supported.";
inline constexpr std::string_view kInvalidOfxFile =
    "The specified OFX file is invalid or is not supported.";
inline constexpr std::string_view kOfxNotAvailable = "OFX import is not available.";
inline constexpr std::string_view kNoSuchStatement =
    "The OFX file holds no statement of that account.";

inline constexpr std::string_view kStatementCutShort =
    "The last record of this file is cut short. Nothing dated on or after it was imported; "
    "import the whole file again to take the rest.";

// "N transactions of this file did not fit in the account and were not imported."
inline std::string NotImportedForRoom(std::size_t count) {
  return std::to_string(count) +
         " transactions of this file did not fit in the account and were not imported.";
}

}  // namespace kexa
