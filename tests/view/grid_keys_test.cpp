#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/grid_event_log.h"
#include "view/grid_model.h"

namespace kexa {
namespace {

using ::testing::ElementsAreArray;

struct Cursor {
  int row;
  int col;
  int rowSel;
  int colSel;
  int top;
  friend bool operator==(const Cursor&, const Cursor&) = default;
};

void PrintTo(const Cursor& c, std::ostream* os) {
  *os << "row " << c.row << " col " << c.col << " rowSel " << c.rowSel << " colSel " << c.colSel
      << " top " << c.top;
}

struct KeyCase {
  const char* name;
  Cursor start;
  Key key;
  Cursor end;
  std::vector<std::string> events;  // after KeyDown
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// A header row, five data rows (1..5), four columns, two rows on screen.
const KeyCase kKeyCases[] = {
    {"down",
     {1, 0, 1, 0, 1},
     Key::Plain(KeyCode::Down),
     {2, 0, 2, 0, 1},
     {"Leave 1,0", "Enter 2,0", "Sel 2,0:2,0"}},
    {"down scrolls the cursor into view",
     {2, 3, 2, 3, 1},
     Key::Plain(KeyCode::Down),
     {3, 3, 3, 3, 2},
     {"Leave 2,3", "Enter 3,3", "Sel 3,3:3,3"}},
    {"down at the last row", {5, 1, 5, 1, 4}, Key::Plain(KeyCode::Down), {5, 1, 5, 1, 4}, {}},
    {"up never reaches the header", {1, 1, 1, 1, 1}, Key::Plain(KeyCode::Up), {1, 1, 1, 1, 1}, {}},
    {"up scrolls back",
     {2, 0, 2, 0, 2},
     Key::Plain(KeyCode::Up),
     {1, 0, 1, 0, 1},
     {"Leave 2,0", "Enter 1,0", "Sel 1,0:1,0"}},
    {"left at the first column", {3, 0, 3, 0, 2}, Key::Plain(KeyCode::Left), {3, 0, 3, 0, 2}, {}},
    {"right",
     {3, 2, 3, 2, 2},
     Key::Plain(KeyCode::Right),
     {3, 3, 3, 3, 2},
     {"Leave 3,2", "Enter 3,3", "Sel 3,3:3,3"}},
    {"right at the last column", {3, 3, 3, 3, 2}, Key::Plain(KeyCode::Right), {3, 3, 3, 3, 2}, {}},
    {"home goes to the first column",
     {4, 2, 4, 2, 3},
     Key::Plain(KeyCode::Home),
     {4, 0, 4, 0, 3},
     {"Leave 4,2", "Enter 4,0", "Sel 4,0:4,0"}},
    {"end goes to the last column",
     {4, 1, 4, 1, 3},
     Key::Plain(KeyCode::End),
     {4, 3, 4, 3, 3},
     {"Leave 4,1", "Enter 4,3", "Sel 4,3:4,3"}},
    {"shift down extends without leaving the cell",
     {1, 1, 1, 1, 1},
     Key::Shift(KeyCode::Down),
     {1, 1, 2, 1, 1},
     {"Sel 1,1:2,1"}},
    {"shift down moves the far end",
     {1, 1, 3, 1, 2},
     Key::Shift(KeyCode::Down),
     {1, 1, 4, 1, 3},
     {"Sel 1,1:4,1"}},
    {"shift up can pass the cursor",
     {2, 1, 2, 1, 1},
     Key::Shift(KeyCode::Up),
     {2, 1, 1, 1, 1},
     {"Sel 2,1:1,1"}},
    {"shift right extends the columns",
     {2, 1, 2, 1, 1},
     Key::Shift(KeyCode::Right),
     {2, 1, 2, 2, 1},
     {"Sel 2,1:2,2"}},
    {"shift end", {2, 1, 4, 1, 3}, Key::Shift(KeyCode::End), {2, 1, 4, 3, 3}, {"Sel 2,1:4,3"}},
    {"shift down at the last row", {3, 0, 5, 0, 4}, Key::Shift(KeyCode::Down), {3, 0, 5, 0, 4}, {}},
    {"down moves from the cursor and drops the selection",
     {1, 1, 3, 2, 2},
     Key::Plain(KeyCode::Down),
     {2, 1, 2, 1, 2},
     {"Leave 1,1", "Enter 2,1", "Sel 2,1:2,1"}},
    {"down at the edge still drops the selection",
     {5, 0, 3, 2, 4},
     Key::Plain(KeyCode::Down),
     {5, 0, 5, 0, 4},
     {"Sel 5,0:5,0"}},
    {"page down moves a page and scrolls a page",
     {1, 2, 1, 2, 1},
     Key::Plain(KeyCode::PageDown),
     {3, 2, 3, 2, 3},
     {"Leave 1,2", "Enter 3,2", "Sel 3,2:3,2"}},
    {"page down stops at the last row",
     {4, 0, 4, 0, 3},
     Key::Plain(KeyCode::PageDown),
     {5, 0, 5, 0, 4},
     {"Leave 4,0", "Enter 5,0", "Sel 5,0:5,0"}},
    {"page up",
     {5, 0, 5, 0, 4},
     Key::Plain(KeyCode::PageUp),
     {3, 0, 3, 0, 2},
     {"Leave 5,0", "Enter 3,0", "Sel 3,0:3,0"}},
    {"page up stops at the first data row",
     {2, 0, 2, 0, 1},
     Key::Plain(KeyCode::PageUp),
     {1, 0, 1, 0, 1},
     {"Leave 2,0", "Enter 1,0", "Sel 1,0:1,0"}},
    {"shift page down extends by a page",
     {1, 0, 1, 0, 1},
     Key::Shift(KeyCode::PageDown),
     {1, 0, 3, 0, 3},
     {"Sel 1,0:3,0"}},
    {"ctrl home is the view's", {4, 2, 4, 2, 3}, Key::Ctrl(KeyCode::Home), {4, 2, 4, 2, 3}, {}},
    {"ctrl end is the view's", {1, 2, 1, 2, 1}, Key::Ctrl(KeyCode::End), {1, 2, 1, 2, 1}, {}},
    {"ctrl down", {1, 2, 1, 2, 1}, Key::Ctrl(KeyCode::Down), {1, 2, 1, 2, 1}, {}},
    {"alt right is the view's", {1, 2, 1, 2, 1}, Key::Alt(KeyCode::Right), {1, 2, 1, 2, 1}, {}},
    {"tab is the view's", {1, 2, 1, 2, 1}, Key::Plain(KeyCode::Tab), {1, 2, 1, 2, 1}, {}},
    {"enter is the view's", {1, 2, 1, 2, 1}, Key::Plain(KeyCode::Enter), {1, 2, 1, 2, 1}, {}},
    {"a letter", {1, 2, 1, 2, 1}, Key::Shift(KeyCode::P), {1, 2, 1, 2, 1}, {}},
};

class GridKeyTest : public ::testing::TestWithParam<KeyCase> {
 protected:
  GridKeyTest() {
    grid.SetCols(4);
    grid.SetRows(1);
    for (int i = 0; i < 5; ++i) grid.AddItem("a\tb\tc\td");
    grid.SetVisibleRows(2);
  }

  Cursor State() const {
    return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel(), grid.TopRow()};
  }

  GridModel grid{1};
  GridEventLog log;
};

TEST_P(GridKeyTest, MovesAndRaisesEventsInOrder) {
  const KeyCase& c = GetParam();
  grid.SetRow(c.start.row);
  grid.SetCol(c.start.col);
  grid.SetRowSel(c.start.rowSel);
  grid.SetColSel(c.start.colSel);
  grid.SetTopRow(c.start.top);
  ASSERT_EQ(State(), c.start);
  grid.SetListener(&log);

  grid.PressKey(c.key);

  EXPECT_EQ(State(), c.end);
  std::vector<std::string> expected{"KeyDown"};
  expected.insert(expected.end(), c.events.begin(), c.events.end());
  EXPECT_THAT(log.events, ElementsAreArray(expected));
  EXPECT_THAT(log.keys, ElementsAreArray({c.key}));
}

INSTANTIATE_TEST_SUITE_P(Keys, GridKeyTest, ::testing::ValuesIn(kKeyCases));

TEST_F(GridKeyTest, AKeyTheListenerTakesDoesNotMove) {
  grid.SetListener(&log);
  log.takeKeys = true;
  grid.PressKey(Key::Plain(KeyCode::Down));
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_THAT(log.events, ElementsAreArray({"KeyDown"}));
}

TEST(GridKeys, NothingMovesInAGridWithoutDataRows) {
  GridModel grid{1};
  grid.SetCols(3);
  grid.SetRows(1);
  GridEventLog log;
  grid.SetListener(&log);
  for (KeyCode code : {KeyCode::Down, KeyCode::Up, KeyCode::Right, KeyCode::End}) {
    grid.PressKey(Key::Plain(code));
  }
  EXPECT_EQ(grid.Row(), 0);
  EXPECT_EQ(grid.Col(), 0);
  EXPECT_THAT(log.events, ElementsAreArray({"KeyDown", "KeyDown", "KeyDown", "KeyDown"}));
}

TEST(GridKeys, TypedCharactersRaiseKeyPressOnly) {
  GridModel grid{1};
  GridEventLog log;
  grid.SetListener(&log);
  grid.TypeCharacter(U'g');
  grid.TypeCharacter(U'\u00e9');
  EXPECT_THAT(log.events, ElementsAreArray({"KeyPress 103", "KeyPress 233"}));
}

}  // namespace
}  // namespace kexa
