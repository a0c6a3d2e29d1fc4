#include "ui/shell/account_area.h"

#include <QMdiSubWindow>
#include <QTimer>
#include <algorithm>

namespace kexa {

AccountArea::AccountArea(QWidget* parent) : QMdiArea(parent) {}

// The area restores the window it leaves while the new one's signal is delivered; the
// state is back to the person's once the events of that activation are done.
void AccountArea::AddWindow(QMdiSubWindow& window) {
  connect(&window, &QMdiSubWindow::aboutToActivate, this, [this] {
    rearranging_ = true;
    QTimer::singleShot(0, this, [this] { rearranging_ = false; });
  });
  addSubWindow(&window);
}

void AccountArea::Rearrange(void (QMdiArea::*arrange)()) {
  const bool before = rearranging_;
  rearranging_ = true;
  (this->*arrange)();
  rearranging_ = before;
}

void AccountArea::Cascade() { Rearrange(&QMdiArea::cascadeSubWindows); }

void AccountArea::Tile() { Rearrange(&QMdiArea::tileSubWindows); }

void AccountArea::ArrangeIcons() {
  const QRect room = viewport()->rect();
  int left = room.left();
  int bottom = room.bottom() + 1;
  int rowHeight = 0;
  for (QMdiSubWindow* window : subWindowList(QMdiArea::CreationOrder)) {
    if (!window->isVisible() || !window->isMinimized()) continue;
    const QSize size = window->size();
    if (left > room.left() && left + size.width() > room.right() + 1) {
      left = room.left();
      bottom -= rowHeight;
      rowHeight = 0;
    }
    window->move(left, bottom - size.height());
    left += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
}

}  // namespace kexa
