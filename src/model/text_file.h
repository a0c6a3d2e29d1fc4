#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/file_system.h"

namespace kexa {

// The pieces one after another.
std::string JoinedText(std::span<const std::string_view> pieces);

// Replaces the file by the text; a failed write leaves the old file as it was.
WriteResult WriteTextFile(FileSystem& files, const std::string& path, std::string_view text);
// The same with the text in pieces that follow one another.
WriteResult WriteTextFile(FileSystem& files, const std::string& path,
                          std::span<const std::string_view> pieces);

}  // namespace kexa
