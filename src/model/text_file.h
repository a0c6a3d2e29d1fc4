#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/file_system.h"

namespace kexa {

// The whole file as UTF-8 text with LF line ends (see DecodeFileLines); none, with why, when it
// cannot be read or is larger than kFileReadLimit.
FileBytes ReadTextFile(FileSystem& files, const std::string& path);

// Replaces the file by the text; a failed write leaves the old file as it was.
WriteResult WriteTextFile(FileSystem& files, const std::string& path, std::string_view text);

}  // namespace kexa
