#pragma once

#include <array>
#include <string>

namespace kexa {

class AppServices;
class CKXGridView;

// The four information panes of the status bar after the message pane, for the active
// account window: its active grid, the current row of it, the restricted view and the
// split expansion. All empty without an account window.
std::array<std::string, 4> StatusPaneTexts(CKXGridView* activeView);

// F10: the last status message, then the four panes, each spoken even with the voice
// off.
void SayStatusBar(AppServices& services, CKXGridView* activeView);

}  // namespace kexa
