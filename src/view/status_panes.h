#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kexa {

class AppServices;
class CKXGridView;

// The status bar: the message pane 0 and the information panes 1 to 4.
inline constexpr int kStatusPaneCount = 5;

// The four information panes of the status bar after the message pane, for the active
// account window: its active grid, the current row of it, the restricted view and the
// split expansion. All empty without an account window.
std::array<std::string, 4> StatusPaneTexts(CKXGridView* activeView);

// The text whose width a pane takes; empty for the message pane, which stretches.
std::string_view StatusPaneSizingText(int pane);

// F10: the message pane's text, then the four panes, each spoken even with the voice
// off.
void SayStatusBar(AppServices& services, std::string_view message, CKXGridView* activeView);

}  // namespace kexa
