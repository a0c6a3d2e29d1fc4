#pragma once

#include <QStatusBar>
#include <array>

#include "speech/status_sink.h"
#include "view/status_panes.h"

class QLabel;

namespace kexa {

// The main window's status bar: the message pane, which stretches, and the four
// information panes, each as wide as its sizing text.
class StatusBarPanes final : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusBarPanes(QWidget* parent = nullptr);

  QString PaneText(int pane) const;
  void SetPaneText(int pane, const QString& text);

 private:
  std::array<QLabel*, kStatusPaneCount> panes_{};
};

// Status messages shown in the message pane.
class QtStatusSink final : public StatusSink {
 public:
  explicit QtStatusSink(StatusBarPanes& panes) : panes_(panes) {}
  void ShowMessageText(std::string_view text) override;

 private:
  StatusBarPanes& panes_;
};

}  // namespace kexa
