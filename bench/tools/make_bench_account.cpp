// Writes the benchmarks' account of COUNT transactions to FILE, with nothing recurring, so
// that opening it posts nothing and asks nothing.
// Usage: make_bench_account COUNT FILE
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/posix/posix_file_system.h"
#include "support/bench_accounts.h"
#include "values/calendar.h"
#include "values/clock.h"
#include "values/date_format.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: make_bench_account COUNT FILE\n");
    return 2;
  }
  std::vector<kexa::Transaction> transactions =
      kexa::MakeBenchTransactions(std::strtoul(argv[1], nullptr, 10));
  for (kexa::Transaction& transaction : transactions) transaction.SetRecurType(0);
  kexa::SystemClock clock;
  const kexa::Calendar calendar(clock, std::string(kexa::kDefaultDateFormat));
  kexa::PosixFileSystem files;
  return files.ReplaceFile(argv[2], kexa::MakeBenchAccountText(std::move(transactions), calendar))
             ? 0
             : 1;
}
