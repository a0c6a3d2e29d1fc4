#pragma once

#include <string>
#include <string_view>

#include "model/file_system.h"

namespace kexa {

// Replaces the file by the text; a failed write leaves the old file as it was.
WriteResult WriteTextFile(FileSystem& files, const std::string& path, std::string_view text);

}  // namespace kexa
