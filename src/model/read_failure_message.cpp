#include "model/read_failure_message.h"

namespace kexa {

std::string ReadFailureMessage(ReadFailure failure, std::string_view path, std::size_t limit,
                               std::string_view unreadable) {
  const std::string start = std::string(kUnableToOpenFile) + "\n" + std::string(path);
  switch (failure) {
    case ReadFailure::NotAFile:
      return start + " is a folder, a device or a pipe, not a file.";
    case ReadFailure::TooLarge:
      return start + " is larger than " + std::to_string(limit / (1024 * 1024)) +
             " MB, the most Kexa reads.";
    case ReadFailure::None:
    case ReadFailure::Unreadable:
      break;
  }
  return std::string(unreadable);
}

}  // namespace kexa
