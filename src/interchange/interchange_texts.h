#pragma once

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

}  // namespace kexa
