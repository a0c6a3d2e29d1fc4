#pragma once

#include <string>

namespace kexa {

// The window an account session is shown in.
class AccountWindow {
 public:
  virtual ~AccountWindow() = default;
  // The session's FrameTitle changed.
  virtual void RefreshTitle() = 0;
  // The account was written to the file at path.
  virtual void Saved(const std::string& path) = 0;
  // Close: the window goes, once the session's Close lets it.
  virtual void CloseWindow() = 0;
};

}  // namespace kexa
