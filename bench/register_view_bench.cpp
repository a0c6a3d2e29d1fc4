#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "contracts/command_id.h"
#include "support/bench_accounts.h"
#include "support/bench_session.h"

namespace kexa {
namespace {

constexpr std::size_t kTransactions = 34500;

// A register of 34,500 transactions in its view, self-voicing on.
struct RegisterBench : BenchSession {
  RegisterBench() { FillRegister(MakeBenchTransactions(kTransactions)); }
};

void BM_FillRegisterGrid(benchmark::State& state) {
  RegisterBench session;
  const Hint keepCurrent = Hint::At(kRegisterList, -1);
  for (auto _ : state) {
    session.view.OnUpdate(UpdateCode::Rebuild, &keepCurrent);
    benchmark::DoNotOptimize(session.view.RegisterGrid().Rows());
  }
  state.counters["rows"] = session.view.RegisterGrid().Rows() - 1;
}
BENCHMARK(BM_FillRegisterGrid)->Unit(benchmark::kMillisecond);

// From the key to the spoken row; at the last row the cursor goes back to the top.
void BM_DownArrow(benchmark::State& state) {
  RegisterBench session;
  GridModel& grid = session.view.RegisterGrid();
  grid.SetRow(1);
  const int spokenBefore = session.engine.spoken;
  for (auto _ : state) {
    if (grid.Row() == grid.Rows() - 1) {
      state.PauseTiming();
      grid.SetRow(1);
      state.ResumeTiming();
    }
    grid.PressKey(Key::Plain(KeyCode::Down));
  }
  state.counters["spoken"] =
      benchmark::Counter(session.engine.spoken - spokenBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DownArrow)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
      return *std::max_element(v.begin(), v.end());
    });

// One letter typed in the Pay Name column of the full register narrows it to the pay
// names beginning with G.
void BM_TypeAheadKey(benchmark::State& state) {
  RegisterBench session;
  GridModel& grid = session.view.RegisterGrid();
  grid.SetCol(1);
  int rowsLeft = 0;
  for (auto _ : state) {
    grid.TypeCharacter(U'g');
    state.PauseTiming();
    rowsLeft = grid.Rows() - grid.FixedRows();
    session.view.OnCommand(CommandId::EscapeKey);
    grid.SetCol(1);
    state.ResumeTiming();
  }
  state.counters["rows left"] = rowsLeft;
}
BENCHMARK(BM_TypeAheadKey)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kexa

BENCHMARK_MAIN();
