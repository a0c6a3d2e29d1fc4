// Loading and saving an account file of 34,500 transactions, each beside the time of a
// plain read or write of the same bytes on the same file system.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "model/account_file.h"
#include "platform/posix/posix_file_system.h"
#include "support/bench_accounts.h"
#include "values/calendar.h"
#include "values/clock.h"
#include "values/date_format.h"

namespace {

constexpr std::size_t kTransactions = 34500;

// The account text, written once to a file in a fresh temporary folder.
struct BenchAccount {
  kexa::SystemClock clock;
  kexa::Calendar calendar{clock, std::string(kexa::kDefaultDateFormat)};
  kexa::PosixFileSystem files;
  std::string folder;
  std::string text;
  std::string loadPath;
  std::string savePath;

  BenchAccount() {
    std::string pattern = "/tmp/kexa-bench-XXXXXX";
    folder = mkdtemp(pattern.data()) != nullptr ? pattern : "/tmp";
    text = kexa::MakeBenchAccountText(kTransactions, calendar);
    loadPath = folder + "/load.kxf";
    savePath = folder + "/save.kxf";
    files.ReplaceFile(loadPath, text);
  }
  ~BenchAccount() {
    unlink(loadPath.c_str());
    unlink(savePath.c_str());
    rmdir(folder.c_str());
  }
};

BenchAccount& Account() {
  static BenchAccount account;
  return account;
}

void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Account().text.size()));
}

void BM_LoadAccountFile(benchmark::State& state) {
  BenchAccount& account = Account();
  for (auto _ : state) {
    kexa::AccountFile file(account.calendar);
    if (!file.Load(account.loadPath, account.files).ok) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(file.transactions.data());
  }
  SetBytes(state);
}

void BM_LoadFloorPlainRead(benchmark::State& state) {
  BenchAccount& account = Account();
  for (auto _ : state) {
    auto bytes = account.files.ReadFile(account.loadPath);
    if (!bytes) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(bytes->data());
  }
  SetBytes(state);
}

void BM_LoadAccountText(benchmark::State& state) {
  BenchAccount& account = Account();
  for (auto _ : state) {
    kexa::AccountFile file(account.calendar);
    if (!file.LoadText(account.text).ok) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(file.transactions.data());
  }
  SetBytes(state);
}

kexa::AccountFile LoadedAccount() {
  kexa::AccountFile file(Account().calendar);
  file.LoadText(Account().text);
  return file;
}

void BM_SaveAccountFile(benchmark::State& state) {
  BenchAccount& account = Account();
  kexa::AccountFile file = LoadedAccount();
  for (auto _ : state) {
    if (!file.Save(account.savePath, account.files).ok) state.SkipWithError("save failed");
  }
  SetBytes(state);
}

// The same safe replacement Save uses: temporary file, flush to disk, rename.
void BM_SaveFloorReplaceFile(benchmark::State& state) {
  BenchAccount& account = Account();
  for (auto _ : state) {
    if (!account.files.ReplaceFile(account.savePath, account.text)) {
      state.SkipWithError("write failed");
    }
  }
  SetBytes(state);
}

// A plain write of the bytes, without flushing them to disk.
void BM_SaveFloorPlainWrite(benchmark::State& state) {
  BenchAccount& account = Account();
  for (auto _ : state) {
    int fd = open(account.savePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && write(fd, account.text.data(), account.text.size()) ==
                             static_cast<ssize_t>(account.text.size());
    if (fd >= 0) close(fd);
    if (!ok) state.SkipWithError("write failed");
  }
  SetBytes(state);
}

void BM_SaveAccountText(benchmark::State& state) {
  kexa::AccountFile file = LoadedAccount();
  for (auto _ : state) {
    std::string text = file.SaveText();
    benchmark::DoNotOptimize(text.data());
  }
  SetBytes(state);
}

void Timed(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_LoadAccountFile)->Apply(Timed);
BENCHMARK(BM_LoadFloorPlainRead)->Apply(Timed);
BENCHMARK(BM_LoadAccountText)->Apply(Timed);
BENCHMARK(BM_SaveAccountFile)->Apply(Timed);
BENCHMARK(BM_SaveFloorReplaceFile)->Apply(Timed);
BENCHMARK(BM_SaveFloorPlainWrite)->Apply(Timed);
BENCHMARK(BM_SaveAccountText)->Apply(Timed);

}  // namespace

BENCHMARK_MAIN();
