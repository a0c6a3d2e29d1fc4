#pragma once

#include <QTableView>

namespace kexa {

class GridModel;
class GridTableModel;

// The skin of a register or bank grid. Keys, clicks and double clicks go to the grid
// model, which moves its cursor and raises its events; the view only follows it. The
// grid's current cell is the view's current index, set once after each input or program
// change (so an assistive technology hears the cell the cursor lands on and none it
// passed on the way), the grid's selection is the view's, and the grid's top row and left
// column are the view's scroll position. Column widths are the grid's, in twips. Only the
// grid with the focus tells an assistive technology of its current cell: when it gains
// the focus, and as its cursor moves.
class GridTableView final : public QTableView {
  Q_OBJECT

 public:
  // `name` is the grid's accessible name: "Register" or "Bank".
  GridTableView(GridModel& grid, const QString& name, QWidget* parent = nullptr);
  ~GridTableView() override;

  GridModel& Grid() { return grid_; }
  GridTableModel& TableModel() { return *model_; }
  // The font of the cells and headers; the rows follow its height.
  void SetGridFont(const QFont& font);
  double TwipsPerPixel() const;

 signals:
  // The context-menu key or Shift+F10, with no position, or a right click at a position;
  // a click has set the grid's mouse cell first.
  void contextMenuRequested(bool fromKeyboard, const QPoint& globalPosition);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class InputScope;

  // The grid changed its cursor, selection or scrolling: follow it after the input that
  // is being handled, or, for a change made by the program, once the event has ended.
  void FollowGrid();
  void Follow();
  void FollowSelection();
  void FollowCurrentCell();
  void FollowScroll();
  void ApplyColumnWidths();
  void ColumnResized(int column, int oldSize, int newSize);
  void Scrolled();
  void UpdateVisibleRows();
  void SetMouseCellAt(const QPoint& position);
  void TypeText(const QString& text);
  void AnnounceCurrentCell();

  GridModel& grid_;
  GridTableModel* model_;
  int inputDepth_ = 0;
  bool followPending_ = false;
  bool followQueued_ = false;
  bool following_ = false;
};

}  // namespace kexa
