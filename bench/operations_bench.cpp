// Posting the recurring transactions due when an account is opened, a text search that
// finds nothing, and each restriction of the register, on long registers in their view.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "contracts/main_frame_post.h"
#include "model/account_file.h"
#include "model/recurrence.h"
#include "operations/find_text.h"
#include "operations/hide_selection.h"
#include "operations/post_due.h"
#include "operations/restrict_by_date.h"
#include "operations/restrict_by_status.h"
#include "operations/shown_flags.h"
#include "support/bench_accounts.h"
#include "support/bench_session.h"
#include "values/date_value.h"

namespace kexa {
namespace {

constexpr std::size_t kPostingRegister = 30000;
constexpr std::size_t kFullRegister = 34500;

class NoFrame final : public MainFramePost {
 public:
  void PostRecurringPosted(int) override {}
};

// 30,000 transactions from 2000 to mid 2016, none recurring but one weekly series whose
// newest transaction is dated ten years before today.
std::vector<Transaction> TenYearOldSeries() {
  std::vector<Transaction> list = MakeBenchTransactions(kPostingRegister);
  const DateValue tenYearsAgo = static_cast<DateValue>(SecondsOfDate(2006, 6, 1));
  Transaction* series = nullptr;
  for (Transaction& t : list) {
    t.bank = 0;
    t.SetRecurType(kRecurOff);
    if (!series && t.date >= tenYearsAgo) series = &t;
  }
  series->SetRecurType(kRecurWeekly);
  return list;
}

const std::int64_t kPostingToday = SecondsOfDate(2016, 6, 1);

void BM_PostDueTenYearsOfAWeeklySeries(benchmark::State& state) {
  BenchSession session(kPostingToday);
  const std::vector<Transaction> list = TenYearOldSeries();
  NoFrame frame;
  int posted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.doc.List(kRegisterList) = list;
    state.ResumeTiming();
    posted = PostDue(session.doc, false, kexa::DateValue(), frame);
  }
  state.counters["posted"] = posted;
}
BENCHMARK(BM_PostDueTenYearsOfAWeeklySeries)->Unit(benchmark::kMillisecond);

// The whole opening: the file read, then the posting.
void BM_OpenAccountPostingTenYears(benchmark::State& state) {
  BenchSession session(kPostingToday);
  AccountFile file(session.calendar);
  file.transactions = TenYearOldSeries();
  session.files.files["account.kxf"] = file.SaveText();
  NoFrame frame;
  PostDueWhenOpened(session.doc, frame);
  for (auto _ : state) {
    if (!session.doc.OnOpenDocument("account.kxf")) state.SkipWithError("not opened");
  }
  state.counters["register"] = session.doc.Count(kRegisterList);
}
BENCHMARK(BM_OpenAccountPostingTenYears)->Unit(benchmark::kMillisecond);

// 34,500 transactions in the register and its view, the cursor on the first row.
struct FullRegister : BenchSession {
  FullRegister() { FillRegister(MakeBenchTransactions(kFullRegister)); }
  void Unrestrict() {
    ShowAll(doc);
    doc.RecomputeBalances(kRegisterList);
    doc.Update(UpdateCode::Rebuild, Hint::At(kRegisterList, 0));
  }
};

void BM_FindTextWithoutMatch(benchmark::State& state) {
  FullRegister session;
  bool found = false;
  for (auto _ : state) found = FindText(session.doc, "no such words", true);
  if (found) state.SkipWithError("found");
}
BENCHMARK(BM_FindTextWithoutMatch)->Unit(benchmark::kMillisecond);

// One restriction of the full register, the register shown whole again between runs.
template <class Restrict>
void RestrictionBench(benchmark::State& state, Restrict restrict) {
  FullRegister session;
  int shown = 0;
  for (auto _ : state) {
    restrict(session);
    state.PauseTiming();
    shown = session.view.GetRowCount(kRegisterList);
    session.Unrestrict();
    state.ResumeTiming();
  }
  state.counters["shown"] = shown;
}

void BM_RestrictToCleared(benchmark::State& state) {
  RestrictionBench(state, [](FullRegister& s) { RestrictToCleared(s.doc, true); });
}
void BM_RestrictToUncleared(benchmark::State& state) {
  RestrictionBench(state, [](FullRegister& s) { RestrictToCleared(s.doc, false); });
}
void BM_RestrictToRecurring(benchmark::State& state) {
  RestrictionBench(state, [](FullRegister& s) { RestrictToRecurring(s.doc); });
}
void BM_RestrictToSplit(benchmark::State& state) {
  RestrictionBench(state, [](FullRegister& s) { RestrictToSplit(s.doc); });
}
void BM_RestrictToYear(benchmark::State& state) {
  RestrictionBench(state, [](FullRegister& s) { RestrictToYear(s.doc, 2010); });
}
void BM_RestrictByDate(benchmark::State& state) {
  const DateValue from = static_cast<DateValue>(SecondsOfDate(2005, 1, 1));
  const DateValue to = static_cast<DateValue>(SecondsOfDate(2014, 12, 31));
  RestrictionBench(state, [&](FullRegister& s) { RestrictByDate(s.doc, from, to); });
}
void BM_RestrictToMonth(benchmark::State& state) {
  RestrictionBench(state, [](FullRegister& s) { RestrictToMonth(s.doc, 0); });
}
// The first half of the rows selected.
void SelectHalf(FullRegister& s) {
  GridModel& grid = s.view.RegisterGrid();
  grid.SetRow(grid.FixedRows());
  grid.SetRowSel(grid.Rows() / 2);
}
void BM_RestrictBySelection(benchmark::State& state) {
  RestrictionBench(state, [](FullRegister& s) {
    SelectHalf(s);
    RestrictBySelection(s.doc);
  });
}
void BM_HideSelection(benchmark::State& state) {
  RestrictionBench(state, [](FullRegister& s) {
    SelectHalf(s);
    HideSelection(s.doc);
  });
}
BENCHMARK(BM_RestrictToCleared)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestrictToUncleared)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestrictToRecurring)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestrictToSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestrictToYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestrictByDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestrictToMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestrictBySelection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HideSelection)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kexa

BENCHMARK_MAIN();
