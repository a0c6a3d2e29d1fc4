// Importing QIF and CSV files of 34,500 transactions into an empty register, reading and
// writing CSV text, and summarising 34,500 transactions.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_services.h"
#include "app/settings.h"

#include "checks/calendar.h"
#include "checks/clock.h"
#include "checks/date_format.h"
#include "interchange/category_summary.h"
#include "interchange/credit_debit_summary.h"
#include "interchange/csv_commands.h"
#include "interchange/csv_reader.h"
#include "interchange/csv_writer.h"
#include "interchange/import_selection.h"
#include "interchange/qif_commands.h"
#include "lists/pay_name_list.h"
#include "model/ckx_doc.h"
#include "model/file_system.h"
#include "model/qif_file.h"
#include "speech/quiet_outputs.h"
#include "support/bench_accounts.h"
#include "support/quiet_ui.h"
#include "view/headless_document_view.h"

namespace {

constexpr std::size_t kTransactions = 34500;

struct BenchInterchange {
  kexa::SystemClock clock;
  kexa::Calendar calendar{clock, std::string(kexa::kDefaultDateFormat)};
  std::vector<kexa::Transaction> transactions = kexa::MakeBenchTransactions(kTransactions);
  std::vector<const kexa::Transaction*> rows;
  std::string csv;
  std::string qif;

  BenchInterchange() {
    for (const kexa::Transaction& t : transactions) rows.push_back(&t);
    csv = kexa::CsvText(transactions, calendar);
    kexa::QifFile file(calendar);
    file.transactions = transactions;
    qif = file.SaveText();
  }
};

BenchInterchange& Bench() {
  static BenchInterchange bench;
  return bench;
}

// The one file an import reads.
class OneFile final : public kexa::FileSystem {
 public:
  explicit OneFile(const std::string& text) : text_(text) {}
  kexa::FileBytes ReadFileBytes(const std::string&, std::size_t) override {
    return {text_, kexa::ReadFailure::None};
  }
  kexa::WriteResult ReplaceFile(const std::string&, std::string_view) override {
    return kexa::WriteResult::Refused("Read-only");
  }
  std::optional<kexa::FileStamp> Stamp(const std::string&) override { return std::nullopt; }
  std::unique_ptr<kexa::FileLock> LockForWriting(const std::string&) override { return nullptr; }

 private:
  const std::string& text_;
};

// An empty account with its view, whose file dialog chooses the file to import.
struct EmptyAccount {
  explicit EmptyAccount(const std::string& text) : files(text) {
    ui.chosenFile = "statement";
    doc.SetView(&view);
  }

  kexa::QuietUi ui;
  kexa::SilentSoundPlayer sounds;
  kexa::NoScreenReaderProbe screenReader;
  kexa::AppServices services{ui, sounds, screenReader};
  OneFile files;
  kexa::Settings settings;
  kexa::CKXDoc doc{kexa::DocumentContext{Bench().calendar, files, ui, services, settings}};
  kexa::HeadlessDocumentView view{doc};
  kexa::PayNameList payNames;
};

template <void (*Import)(kexa::CKXDoc&, int, kexa::PayNameList&)>
void BM_ImportIntoEmptyRegister(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    state.PauseTiming();
    auto account = std::make_unique<EmptyAccount>(text);
    state.ResumeTiming();
    Import(account->doc, kexa::kRegisterList, account->payNames);
    if (account->doc.Count(kexa::kRegisterList) != static_cast<int>(kTransactions)) {
      state.SkipWithError("import failed");
    }
    state.PauseTiming();
    account.reset();
    state.ResumeTiming();
  }
}

void BM_ImportQifFile(benchmark::State& state) {
  BM_ImportIntoEmptyRegister<kexa::ImportQif>(state, Bench().qif);
}

void BM_ImportCsvFile(benchmark::State& state) {
  BM_ImportIntoEmptyRegister<kexa::ImportCsv>(state, Bench().csv);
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

BENCHMARK(BM_ImportQifFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectImports)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategorySummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreditDebitSummary)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
