#pragma once

#include <string>
#include <string_view>

namespace kexa {

class AppServices;

// The status bar: the message pane 0 and the information panes 1 to 4 (active grid,
// transaction number, restriction, splits).
inline constexpr int kStatusPaneCount = 5;

// The texts of the information panes for the active account window.
class StatusPaneSource {
 public:
  virtual ~StatusPaneSource() = default;
  // pane is 1 to 4.
  virtual std::string PaneText(int pane) = 0;
};

// The text whose width a pane takes; empty for the message pane, which stretches.
std::string_view StatusPaneSizingText(int pane);

// Say Status Bar: the message and then panes 1 to 4, each spoken always; with no account
// window (no source) the four panes are empty texts.
void SayStatusBar(AppServices& services, std::string_view message, StatusPaneSource* source);

}  // namespace kexa
