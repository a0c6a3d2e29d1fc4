#include "app/status_panes.h"

#include <array>

#include "app/app_services.h"

namespace kexa {

std::string_view StatusPaneSizingText(int pane) {
  static constexpr std::array<std::string_view, kStatusPaneCount> kSizing{
      "", "Register", "Trans 55555 / 55555", "Restricted view, Esc for full view", "Splits Off"};
  return pane >= 0 && pane < kStatusPaneCount ? kSizing[pane] : std::string_view{};
}

void SayStatusBar(AppServices& services, std::string_view message, StatusPaneSource* source) {
  services.Speak(message, true);
  for (int pane = 1; pane < kStatusPaneCount; ++pane) {
    services.Speak(source ? source->PaneText(pane) : std::string(), true);
  }
}

}  // namespace kexa
