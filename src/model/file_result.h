#pragma once

#include <string>

namespace kexa {

// The outcome of reading or writing a file. A failure may come without a message; the
// message is for the user, shown by the front end.
struct FileResult {
  bool ok = false;
  std::string message;

  static FileResult Success() { return {true, {}}; }
  static FileResult Failure(std::string message = {}) { return {false, std::move(message)}; }
};

}  // namespace kexa
