#pragma once

#include <QMdiArea>

class QMdiSubWindow;

namespace kexa {

// The main window's MDI area. It says when a window's state changes by its own doing
// rather than the person's: the window left behind is restored when another comes
// forward, and cascading or tiling restores a maximized one. It also arranges minimised
// windows along its bottom edge.
class AccountArea final : public QMdiArea {
  Q_OBJECT

 public:
  explicit AccountArea(QWidget* parent = nullptr);

  // Adds the window, heard before the area when it is about to come forward.
  void AddWindow(QMdiSubWindow& window);
  // True while the area itself is changing its windows' states.
  bool Rearranging() const { return rearranging_; }

  void Cascade();
  void Tile();
  // The minimised windows in rows along the bottom edge, from the left, in the order
  // they were opened.
  void ArrangeIcons();

 private:
  void Rearrange(void (QMdiArea::*arrange)());

  bool rearranging_ = false;
};

}  // namespace kexa
