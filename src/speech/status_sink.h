#pragma once

#include <string_view>

namespace kexa {

// The message pane of the main window's status bar.
class StatusSink {
 public:
  virtual ~StatusSink() = default;
  virtual void ShowMessageText(std::string_view text) = 0;
};

}  // namespace kexa
