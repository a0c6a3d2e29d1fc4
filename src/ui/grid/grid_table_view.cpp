#include "ui/grid/grid_table_view.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "sona/sona_api.h"
#include "ui/grid/grid_table_model.h"
#include "ui/shell/key_translation.h"
#include "view/grid_model.h"

namespace kexa {

namespace {

constexpr double kTwipsPerInch = 1440.0;

bool IsTyped(char32_t c) { return c >= 0x20 && c != 0x7F; }

}  // namespace

// Input handled between construction and destruction; the view follows the grid once,
// when the outermost scope ends.
class GridTableView::InputScope {
 public:
  explicit InputScope(GridTableView& view) : view_(view) { ++view_.inputDepth_; }
  ~InputScope() {
    if (--view_.inputDepth_ == 0 && view_.followPending_) view_.Follow();
  }
  InputScope(const InputScope&) = delete;
  InputScope& operator=(const InputScope&) = delete;

 private:
  GridTableView& view_;
};

GridTableView::GridTableView(GridModel& grid, const QString& name, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridTableModel(grid, this)) {
  setModel(model_);
  setAccessibleName(name);
  setProperty(kSonaSelfVoicedProperty, true);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(NoSelection);
  setTabKeyNavigation(false);
  setAutoScroll(false);
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollMode(ScrollPerItem);
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  // The header row is the grid's too: a right click there opens the menu on the header.
  horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    grid_.SetMouseCell(0, horizontalHeader()->logicalIndexAt(at));
    emit contextMenuRequested(false, horizontalHeader()->viewport()->mapToGlobal(at));
  });

  connect(model_, &GridTableModel::currentCellChanged, this, &GridTableView::FollowGrid);
  connect(model_, &GridTableModel::selectionChanged, this, &GridTableView::FollowGrid);
  connect(model_, &GridTableModel::scrollChanged, this, &GridTableView::FollowGrid);
  connect(model_, &QAbstractItemModel::modelReset, this, &GridTableView::FollowGrid);
  connect(model_, &GridTableModel::columnsFormatted, this, &GridTableView::ApplyColumnWidths);
  connect(model_, &QAbstractItemModel::modelReset, this, &GridTableView::ApplyColumnWidths);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &GridTableView::ColumnResized);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GridTableView::Scrolled);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridTableView::Scrolled);
  ApplyColumnWidths();
  Follow();
}

GridTableView::~GridTableView() = default;

double GridTableView::TwipsPerPixel() const { return kTwipsPerInch / std::max(logicalDpiX(), 1); }

void GridTableView::SetGridFont(const QFont& font) {
  setFont(font);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  UpdateVisibleRows();
}

void GridTableView::FollowGrid() {
  followPending_ = true;
  if (inputDepth_ > 0 || followQueued_) return;
  followQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        followQueued_ = false;
        if (followPending_ && inputDepth_ == 0) Follow();
      },
      Qt::QueuedConnection);
}

void GridTableView::Follow() {
  followPending_ = false;
  following_ = true;
  FollowScroll();
  FollowSelection();
  FollowCurrentCell();
  following_ = false;
}

void GridTableView::FollowScroll() {
  verticalScrollBar()->setValue(model_->TableRow(grid_.TopRow()));
  horizontalScrollBar()->setValue(grid_.LeftCol());
}

void GridTableView::FollowSelection() {
  const int top = model_->TableRow(std::min(grid_.Row(), grid_.RowSel()));
  const int bottom = model_->TableRow(std::max(grid_.Row(), grid_.RowSel()));
  const int left = std::min(grid_.Col(), grid_.ColSel());
  const int right = std::max(grid_.Col(), grid_.ColSel());
  const QModelIndex first = model_->index(top, left);
  const QModelIndex last = model_->index(bottom, right);
  if (first.isValid() && last.isValid() && first != last) {
    selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
  } else {
    selectionModel()->clearSelection();
  }
}

// Setting the current index is what makes the view announce the cell.
void GridTableView::FollowCurrentCell() {
  const QModelIndex cell = model_->index(model_->TableRow(grid_.Row()), grid_.Col());
  if (cell.isValid() && cell != currentIndex()) {
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
  }
}

// A grid without the focus that follows the other one, as the register follows the bank
// grid, moves its cursor without being where the person is.
void GridTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus()) {
    QTableView::currentChanged(current, previous);
  } else {
    QAbstractItemView::currentChanged(current, previous);
  }
}

// The table itself is announced as the focus once this event is over; the cell comes
// after it.
void GridTableView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  QMetaObject::invokeMethod(this, &GridTableView::AnnounceCurrentCell, Qt::QueuedConnection);
}

void GridTableView::AnnounceCurrentCell() {
  if (!QAccessible::isActive() || !hasFocus() || !currentIndex().isValid()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
  QAccessibleInterface* cell =
      cells ? cells->cellAt(currentIndex().row(), currentIndex().column()) : nullptr;
  if (cell == nullptr) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(table->indexOfChild(cell));
  QAccessible::updateAccessibility(&focus);
}

void GridTableView::ApplyColumnWidths() {
  const double twipsPerPixel = TwipsPerPixel();
  following_ = true;
  for (int col = 0; col < model_->columnCount(); ++col) {
    setColumnWidth(col, static_cast<int>(std::lround(grid_.ColWidth(col) / twipsPerPixel)));
  }
  following_ = false;
}

void GridTableView::ColumnResized(int column, int, int newSize) {
  if (following_) return;
  grid_.SetColWidth(column, static_cast<int>(std::lround(newSize * TwipsPerPixel())));
}

void GridTableView::Scrolled() {
  if (following_) return;
  InputScope input(*this);
  grid_.SetTopRow(model_->GridRow(verticalScrollBar()->value()));
  grid_.SetLeftCol(horizontalScrollBar()->value());
}

void GridTableView::UpdateVisibleRows() {
  const int rowHeight = std::max(verticalHeader()->defaultSectionSize(), 1);
  grid_.SetVisibleRows(std::max(viewport()->height() / rowHeight, 1));
}

void GridTableView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  InputScope input(*this);
  UpdateVisibleRows();
}

void GridTableView::keyPressEvent(QKeyEvent* event) {
  InputScope input(*this);
  event->accept();
  const std::optional<Key> key = KeyFromEvent(*event);
  if (key && (key->code == KeyCode::ContextMenu || *key == Key::Shift(KeyCode::F10))) {
    emit contextMenuRequested(true, QPoint());
    return;
  }
  if (key) grid_.PressKey(*key);
  if (!event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
    TypeText(event->text());
  }
}

void GridTableView::TypeText(const QString& text) {
  for (char32_t c : text.toUcs4()) {
    if (IsTyped(c)) grid_.TypeCharacter(c);
  }
}

void GridTableView::SetMouseCellAt(const QPoint& position) {
  const QModelIndex cell = indexAt(position);
  if (cell.isValid()) {
    grid_.SetMouseCell(model_->GridRow(cell.row()), cell.column());
  } else {
    grid_.SetMouseCell(-1, -1);
  }
}

void GridTableView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  InputScope input(*this);
  SetMouseCellAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton) return;
  const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
  grid_.ClickCell(grid_.MouseRow(), grid_.MouseCol(), shift);
}

void GridTableView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  InputScope input(*this);
  SetMouseCellAt(event->position().toPoint());
  grid_.DoubleClickCell(grid_.MouseRow(), grid_.MouseCol());
}

void GridTableView::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void GridTableView::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// The keyboard's request came as its key.
void GridTableView::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (event->reason() != QContextMenuEvent::Mouse) return;
  SetMouseCellAt(event->pos());
  emit contextMenuRequested(false, event->globalPos());
}

}  // namespace kexa
