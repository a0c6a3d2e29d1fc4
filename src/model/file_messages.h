#pragma once

#include <string>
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

// The line that follows a failure's message: which file, and the system's reason.
inline std::string FileAndReason(const std::string& path, const std::string& reason) {
  return path + ": " + reason;
}

// "Unable to save file." with the file and the reason.
inline std::string UnableToSave(const std::string& path, const std::string& reason) {
  return std::string(kUnableToSaveFile) + "\n" + FileAndReason(path, reason);
}

}  // namespace kexa
