#pragma once

#include <vector>

#include "view/frame_window.h"

namespace kexa {

class AppServices;
class FontMetrics;
struct Settings;

// What the main frame does without a window system: the tick it hands to every window
// below it, the messages it sends them all, the default column widths and the status
// messages of its own.
class MainFrameCore final : public FrameBroadcast {
 public:
  MainFrameCore(AppServices& services, Settings& settings, const FontMetrics& metrics);

  // Windows below the frame, from their creation to their destruction.
  void AddWindow(FrameWindow* window);
  void RemoveWindow(FrameWindow* window);

  unsigned TickCount() const { return tickCount_; }

  // At creation: the default column widths when they were never computed.
  void OnCreate();
  // The 50 ms timer: every window gets the count before this tick.
  void OnTimer();
  // The column layout or the font dialog was confirmed: every column gets its default
  // width for the font, and every window rebuilds its grids or takes the new font.
  void OnLayoutConfirmed();
  void OnFontConfirmed();
  // Column Layout and Font: the dialog on a copy, and what its OK confirms.
  void EditColumnLayout();
  void ChooseFont();
  // A menu closed: the last status message comes back.
  void OnMenuClosed();
  // Recurring transactions were posted somewhere.
  void OnRecurringPosted(int count);

  void SendWidthsChanged() override;

 private:
  void ComputeDefaultWidths();
  template <typename Message>
  void SendToAll(Message message);

  AppServices& services_;
  Settings& settings_;
  const FontMetrics& metrics_;
  std::vector<FrameWindow*> windows_;
  unsigned tickCount_ = 0;
};

}  // namespace kexa
