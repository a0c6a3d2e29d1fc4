#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/file_system.h"

namespace kexa {

// The whole file as UTF-8 text (see DecodeFileText); none when it cannot be read.
std::optional<std::string> ReadTextFile(FileSystem& files, const std::string& path);

// Replaces the file by the text; a failed write leaves the old file as it was.
WriteResult WriteTextFile(FileSystem& files, const std::string& path, std::string_view text);

}  // namespace kexa
