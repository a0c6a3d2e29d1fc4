// Reading a CSV file of 34,500 transactions and summarising 34,500 transactions.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "checks/calendar.h"
#include "checks/clock.h"
#include "checks/date_format.h"
#include "interchange/category_summary.h"
#include "interchange/credit_debit_summary.h"
#include "interchange/csv_reader.h"
#include "interchange/csv_writer.h"
#include "interchange/import_selection.h"
#include "support/bench_accounts.h"

namespace {

constexpr std::size_t kTransactions = 34500;

struct BenchInterchange {
  kexa::SystemClock clock;
  kexa::Calendar calendar{clock, std::string(kexa::kDefaultDateFormat)};
  std::vector<kexa::Transaction> transactions = kexa::MakeBenchTransactions(kTransactions);
  std::vector<const kexa::Transaction*> rows;
  std::string csv;

  BenchInterchange() {
    for (const kexa::Transaction& t : transactions) rows.push_back(&t);
    csv = kexa::CsvText(transactions, calendar);
  }
};

BenchInterchange& Bench() {
  static BenchInterchange bench;
  return bench;
}

void BM_ReadCsvFile(benchmark::State& state) {
  BenchInterchange& bench = Bench();
  for (auto _ : state) {
    auto read = kexa::ReadCsvTransactions(kexa::CsvFileText(bench.csv), bench.calendar);
    if (!read || read->size() != kTransactions) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(read->data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bench.csv.size()));
}

void BM_SelectImports(benchmark::State& state) {
  BenchInterchange& bench = Bench();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<kexa::Transaction> read = bench.transactions;
    state.ResumeTiming();
    auto selection = kexa::SelectImports(std::move(read), 0, kTransactions, 0);
    benchmark::DoNotOptimize(selection.taken.data());
  }
}

void BM_WriteCsvFile(benchmark::State& state) {
  BenchInterchange& bench = Bench();
  for (auto _ : state) benchmark::DoNotOptimize(kexa::CsvText(bench.transactions, bench.calendar));
}

void BM_CategorySummary(benchmark::State& state) {
  BenchInterchange& bench = Bench();
  for (auto _ : state) {
    benchmark::DoNotOptimize(kexa::CategorySummaryText(bench.rows, {true, false}));
  }
}

void BM_CreditDebitSummary(benchmark::State& state) {
  BenchInterchange& bench = Bench();
  for (auto _ : state) {
    benchmark::DoNotOptimize(kexa::CreditDebitSummaryText(bench.rows, {true, false}));
  }
}

}  // namespace

BENCHMARK(BM_ReadCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectImports)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategorySummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreditDebitSummary)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
