#include "view/main_frame_core.h"

#include <algorithm>
#include <string>

#include "contracts/settings.h"
#include "contracts/ui.h"
#include "dialogs/column_layout_editor.h"
#include "speech/app_services.h"
#include "view/column_widths.h"

namespace kexa {

MainFrameCore::MainFrameCore(AppServices& services, Settings& settings, const FontMetrics& metrics)
    : services_(services), settings_(settings), metrics_(metrics) {}

void MainFrameCore::AddWindow(FrameWindow* window) { windows_.push_back(window); }

void MainFrameCore::RemoveWindow(FrameWindow* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

// A copy of the list, so that a window may come or go while they are told; one that
// went is not told.
template <typename Message>
void MainFrameCore::SendToAll(Message message) {
  const std::vector<FrameWindow*> windows = windows_;
  for (FrameWindow* window : windows) {
    if (std::find(windows_.begin(), windows_.end(), window) != windows_.end()) message(*window);
  }
}

void MainFrameCore::OnCreate() {
  if (settings_.columnWidths[0] == 0) ComputeDefaultWidths();
}

void MainFrameCore::OnTimer() {
  const unsigned tick = tickCount_++;
  SendToAll([tick](FrameWindow& window) { window.OnTick(tick); });
}

void MainFrameCore::OnLayoutConfirmed() {
  ComputeDefaultWidths();
  SendToAll([](FrameWindow& window) { window.OnLayoutChanged(); });
}

void MainFrameCore::OnFontConfirmed() {
  ComputeDefaultWidths();
  SendToAll([](FrameWindow& window) { window.OnFontChanged(); });
}

void MainFrameCore::EditColumnLayout() {
  ColumnLayoutEditor editor(settings_.columnLayout);
  if (!services_.UserInterface().EditColumnLayout(editor)) return;
  if (editor.Changed()) settings_.columnLayout = editor.Layout();
  OnLayoutConfirmed();
}

void MainFrameCore::ChooseFont() {
  const std::optional<RegisterFont> font =
      services_.UserInterface().ChooseFont(settings_.registerFont);
  if (!font) return;
  settings_.registerFont = *font;
  OnFontConfirmed();
}

void MainFrameCore::OnMenuClosed() {
  const std::string last = services_.LastStatusText();
  services_.ShowStatus(last);
}

void MainFrameCore::OnRecurringPosted(int count) {
  services_.ShowStatus(std::to_string(count) + " recurring transactions were posted");
}

void MainFrameCore::SendWidthsChanged() {
  SendToAll([](FrameWindow& window) { window.OnWidthsChanged(); });
}

void MainFrameCore::ComputeDefaultWidths() {
  settings_.columnWidths = DefaultColumnWidths(metrics_, settings_.registerFont);
}

}  // namespace kexa
