#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/file_messages.h"
#include "model/file_system.h"

namespace kexa {

// What the person is told when a file could not be read: `unreadable`, and for a folder,
// device or pipe, or a file over the size limit, "Unable to open file." with the file's
// name and why.
std::string ReadFailureMessage(ReadFailure failure, std::string_view path, std::size_t limit,
                               std::string_view unreadable = kUnableToOpenFile);

}  // namespace kexa
