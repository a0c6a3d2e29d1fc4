#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/app_services.h"
#include "app/command_id.h"
#include "app/settings.h"
#include "app/ui.h"
#include "checks/calendar.h"
#include "checks/date_format.h"
#include "model/ckx_doc.h"
#include "model/file_system.h"
#include "speech/quiet_outputs.h"
#include "speech/speech_engine.h"
#include "speech/status_sink.h"
#include "support/bench_accounts.h"
#include "support/quiet_ui.h"
#include "view/ckx_grid_view.h"
#include "view/font_metrics.h"

namespace kexa {
namespace {

constexpr std::size_t kTransactions = 34500;

class StillClock final : public Clock {
 public:
  std::int64_t UtcNow() const override { return SecondsOfDate(2010, 6, 1); }
  std::int64_t LocalBias() const override { return 0; }
};

// Outputs that only count what reaches them.
class CountingEngine final : public SpeechEngine {
 public:
  int spoken = 0;
  int Speak(const std::string&) override { return ++spoken; }
  int StartHook() override { return 0; }
  int StopHook() override { return 0; }
  int AfterHookStopped() override { return 0; }
  int AdjustVoice() override { return 0; }
  std::string Information() override { return {}; }
  int OpenHelp() override { return 0; }
};

class StatusBar final : public StatusSink {
 public:
  void ShowMessageText(std::string_view) override {}
};

class NoFiles final : public FileSystem {
 public:
  std::optional<std::string> ReadFile(const std::string&) override { return std::nullopt; }
  bool ReplaceFile(const std::string&, std::string_view) override { return false; }
};

class Metrics final : public FontMetrics {
 public:
  int TextWidth(std::string_view text, const RegisterFont&) const override {
    return static_cast<int>(text.size()) * 7;
  }
  int AverageCharWidth(const RegisterFont&) const override { return 7; }
  int ScreenWidth() const override { return 1920; }
  float TwipsPerPixel() const override { return 15.0f; }
  int VerticalPixelsPerInch() const override { return 96; }
};

// A register of 34,500 transactions in its view, self-voicing on.
struct BenchSession {
  BenchSession() {
    services.SetSpeechEngine(&engine);
    services.SetStatusSink(&statusBar);
    services.SetSelfVoicingHook(true);
    for (Transaction& t : MakeBenchTransactions(kTransactions)) {
      t.bank = 0;
      doc.List(kRegisterList).push_back(std::move(t));
    }
    doc.RecomputeBalances(kBothLists);
    view.OnInitialUpdate();
  }

  StillClock clock;
  Calendar calendar{clock, std::string(kDefaultDateFormat)};
  QuietUi ui;
  SilentSoundPlayer sounds;
  NoScreenReaderProbe screenReader;
  CountingEngine engine;
  StatusBar statusBar;
  AppServices services{ui, sounds, screenReader};
  NoFiles files;
  Settings settings;
  Metrics metrics;
  CKXDoc doc{DocumentContext{calendar, files, ui, services, settings}};
  CKXGridView view{doc, ViewContext{services, ui, calendar, settings, metrics}};
};

void BM_FillRegisterGrid(benchmark::State& state) {
  BenchSession session;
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
  BenchSession session;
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
  BenchSession session;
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
