#include "view/status_panes.h"

#include "document/ckx_doc.h"
#include "speech/app_services.h"
#include "view/ckx_grid_view.h"

namespace kexa {

namespace {

std::string TransactionPane(CKXGridView& view) {
  const ListKind list = view.GetActiveList();
  const int count = view.GetRowCount(list);
  const int offset = view.GetRowOffset(list);
  if (offset >= count) return "blank transaction";
  return "Trans " + std::to_string(offset + 1) + " / " + std::to_string(count);
}

}  // namespace

std::array<std::string, 4> StatusPaneTexts(CKXGridView* activeView) {
  if (!activeView) return {};
  CKXGridView& view = *activeView;
  return {view.GetActiveList() == kBankList ? "Bank" : "Register", TransactionPane(view),
          view.IsRestricted() ? "Restricted view, Esc for full view" : "Full view",
          view.Document().SplitsExpanded() ? "Splits On" : "Splits Off"};
}

std::string_view StatusPaneSizingText(int pane) {
  static constexpr std::array<std::string_view, kStatusPaneCount> kSizing{
      "", "Register", "Trans 55555 / 55555", "Restricted view, Esc for full view", "Splits Off"};
  return pane >= 0 && pane < kStatusPaneCount ? kSizing[pane] : std::string_view{};
}

void SayStatusBar(AppServices& services, std::string_view message, CKXGridView* activeView) {
  services.Speak(message, true);
  for (const std::string& pane : StatusPaneTexts(activeView)) services.Speak(pane, true);
}

}  // namespace kexa
