// The braille display's keys in the register view.
#include <array>

#include "view/ckx_grid_view.h"

namespace kexa {

namespace {

// The grid keys of the display's arrows Up, Down, Left and Right, in that order.
constexpr std::array<KeyCode, 4> kArrows{KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right};

KeyCode ArrowFor(BrailleKeyKind kind) {
  const auto index = static_cast<std::size_t>(kind) - static_cast<std::size_t>(BrailleKeyKind::Up);
  return kArrows.at(index);
}

}  // namespace

void CKXGridView::BrailleKeyPressed(const BrailleKey& key, BraillePanel& panel) {
  GridModel& grid = ActiveGrid();
  switch (key.kind) {
    case BrailleKeyKind::PanLeft:
      return panel.PanLeft();
    case BrailleKeyKind::PanRight:
      return panel.PanRight();
    case BrailleKeyKind::Route: {
      const int column = panel.ColumnAt(key.cell);
      if (column >= 0 && column < grid.Cols() && column != grid.Col()) {
        grid.ClickCell(grid.Row(), column, false);
      }
      return;
    }
    default:
      return grid.PressKey(Key::Plain(ArrowFor(key.kind)));
  }
}

}  // namespace kexa
