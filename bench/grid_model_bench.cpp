#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "view/grid_listener.h"
#include "view/grid_model.h"

namespace kexa {
namespace {

constexpr int kRegisterRows = 34500;

// Row texts as a full register shows them: nine columns, tab-separated.
std::vector<std::string> RegisterRowTexts() {
  std::vector<std::string> texts;
  texts.reserve(kRegisterRows);
  char text[256];
  for (int i = 0; i < kRegisterRows; ++i) {
    std::snprintf(text, sizeof text,
                  "%+.2f\tCorner Grocery Store %d\t%02d/%02d/%02d\t%d\tWeekly shopping for the "
                  "household\tFood\tGroceries\t%s\t%.2f",
                  -(i % 500) - 0.25, i % 97, i % 12 + 1, i % 28 + 1, i % 30, 1000 + i,
                  i % 3 ? "X--" : "---", 12345.67 + i);
    texts.emplace_back(text);
  }
  return texts;
}

void FillGrid(GridModel& grid, const std::vector<std::string>& texts) {
  grid.SetRedraw(false);
  grid.Clear();
  grid.SetRows(grid.FixedRows());
  grid.SetCols(9);
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    grid.AddItem(texts[i], grid.Rows());
    grid.SetRowData(grid.Rows() - 1, i);
  }
  grid.SetRedraw(true);
  grid.SetFormatString(
      ">Amount|<Pay Name|<Date|<Item|<Memo|<Category|<Subcategory|<Status|>Balance");
}

// Paints the cursor as the register view does.
class CursorPainter : public GridListener {
 public:
  void EnterCell(GridModel& grid) override {
    grid.SetCellBackColor(CellColor::Highlight);
    grid.SetCellForeColor(CellColor::HighlightText);
  }
  void LeaveCell(GridModel& grid) override {
    grid.SetCellBackColor(CellColor::Default);
    grid.SetCellForeColor(CellColor::Default);
  }
  void SelChange(GridModel&) override {}
  void Click(GridModel&) override {}
  void DblClick(GridModel&) override {}
  bool KeyDown(GridModel&, const Key&) override { return false; }
  void KeyPress(GridModel&, char32_t) override {}
};

void BM_FillRegisterGrid(benchmark::State& state) {
  const std::vector<std::string> texts = RegisterRowTexts();
  GridModel grid;
  for (auto _ : state) {
    FillGrid(grid, texts);
    benchmark::DoNotOptimize(grid.Rows());
  }
  state.SetItemsProcessed(state.iterations() * kRegisterRows);
}
BENCHMARK(BM_FillRegisterGrid)->Unit(benchmark::kMillisecond);

// One Down arrow in a full register, alternating with Up to stay in the middle.
void BM_DownArrowMove(benchmark::State& state) {
  GridModel grid;
  FillGrid(grid, RegisterRowTexts());
  CursorPainter painter;
  grid.SetListener(&painter);
  grid.SetRow(kRegisterRows / 2);
  bool down = true;
  for (auto _ : state) {
    grid.PressKey(Key::Plain(down ? KeyCode::Down : KeyCode::Up));
    down = !down;
  }
  benchmark::DoNotOptimize(grid.Row());
}
BENCHMARK(BM_DownArrowMove);

// A transaction inserted above every row of a full register, then removed again.
void BM_InsertAndRemoveTopRow(benchmark::State& state) {
  GridModel grid;
  const std::vector<std::string> texts = RegisterRowTexts();
  FillGrid(grid, texts);
  for (auto _ : state) {
    grid.AddItem(texts.front(), grid.FixedRows());
    grid.RemoveItem(grid.FixedRows());
  }
  benchmark::DoNotOptimize(grid.Rows());
}
BENCHMARK(BM_InsertAndRemoveTopRow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kexa

BENCHMARK_MAIN();
