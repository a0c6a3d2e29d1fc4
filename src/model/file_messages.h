#pragma once

#include <string_view>

namespace kexa {

inline constexpr std::string_view kUnableToOpenFile = "Unable to open file.";
inline constexpr std::string_view kUnableToSaveFile = "Unable to save file.";
inline constexpr std::string_view kOutOfMemory = "Out of memory.";
inline constexpr std::string_view kInvalidQifFile =
    "The specified QIF file is invalid or is not supported.";
inline constexpr std::string_view kInvalidAccountFile =
    "The specified file is not a valid Kexa file.";
inline constexpr std::string_view kNewerAccountFile =
    "This version of Kexa cannot open the specified file.\n"
    "The file was created with a newer version of Kexa.";

}  // namespace kexa
