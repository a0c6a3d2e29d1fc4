#include "ui/shell/status_bar_panes.h"

#include <QLabel>

#include "ui/shell/qt_text.h"

namespace kexa {

StatusBarPanes::StatusBarPanes(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(true);
  for (int pane = 0; pane < kStatusPaneCount; ++pane) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("pane%1").arg(pane));
    panes_[pane] = label;
    if (pane == 0) {
      addWidget(label, 1);
      continue;
    }
    const std::string_view sizing = StatusPaneSizingText(pane);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QtText(sizing)) +
                           2 * label->frameWidth() + 6);
    addPermanentWidget(label);
  }
}

QString StatusBarPanes::PaneText(int pane) const {
  return pane >= 0 && pane < kStatusPaneCount ? panes_[pane]->text() : QString();
}

void StatusBarPanes::SetPaneText(int pane, const QString& text) {
  if (pane < 0 || pane >= kStatusPaneCount || panes_[pane]->text() == text) return;
  panes_[pane]->setText(text);
  panes_[pane]->setAccessibleName(text);
}

void QtStatusSink::ShowMessageText(std::string_view text) { panes_.SetPaneText(0, QtText(text)); }

}  // namespace kexa
