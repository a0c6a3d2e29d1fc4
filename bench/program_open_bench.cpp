// The program opening an account of 34,500 transactions named on its command line, from
// start-up until the account's register is drawn, on the offscreen platform. Nothing in
// the account is due to recur: posting is not part of opening.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/posix/posix_file_system.h"
#include "support/bench_accounts.h"
#include "ui/grid/grid_table_view.h"
#include "ui/shell/qt_program.h"
#include "values/calendar.h"
#include "values/clock.h"
#include "values/date_format.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kTransactions = 34500;
// Paints that follow within this time belong to the same drawing of the register.
constexpr int kSettleMilliseconds = 200;
// A register not drawn by then never will be: a message box may be waiting for an answer.
constexpr int kGiveUpMilliseconds = 20000;

// A home folder of its own, so the program starts as on a fresh account of a user.
std::filesystem::path MakeHome() {
  std::string pattern = "/tmp/kexa-open-bench-XXXXXX";
  const std::filesystem::path home = mkdtemp(pattern.data());
  std::filesystem::create_directories(home / "run");
  std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("KEXA_TRACE");
  return home;
}

// The application that notes when the register grid has been painted; once no paint has
// followed for a while, or nothing was drawn in time, every message loop ends.
class DrawWatch final : public QApplication {
 public:
  DrawWatch(int& argc, char** argv) : QApplication(argc, argv) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    QObject::connect(&settle_, &QTimer::timeout, [] { QCoreApplication::exit(0); });
    giveUp_.setSingleShot(true);
    giveUp_.setInterval(kGiveUpMilliseconds);
    QObject::connect(&giveUp_, &QTimer::timeout, [this] {
      gaveUp_ = true;
      QCoreApplication::exit(1);
    });
  }

  void Reset() {
    drawn_.reset();
    gaveUp_ = false;
    giveUp_.start();
  }
  // None when the register was not drawn in time.
  std::optional<Clock::time_point> Drawn() const { return gaveUp_ ? std::nullopt : drawn_; }

  bool notify(QObject* receiver, QEvent* event) override {
    const bool isPaint = event->type() == QEvent::Paint;
    const bool result = QApplication::notify(receiver, event);
    if (isPaint && IsRegister(receiver)) {
      drawn_ = Clock::now();
      giveUp_.stop();
      settle_.start();
    }
    return result;
  }

 private:
  static bool IsRegister(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    auto* view = widget ? qobject_cast<kexa::GridTableView*>(widget->parentWidget()) : nullptr;
    return view != nullptr && view->viewport() == widget &&
           view->accessibleName() == QStringLiteral("Register");
  }

  QTimer settle_;
  QTimer giveUp_;
  bool gaveUp_ = false;
  std::optional<Clock::time_point> drawn_;
};

// The account as its user keeps it: recurring transactions posted up to date, so opening
// it posts nothing and asks nothing.
std::vector<kexa::Transaction> NothingDue() {
  std::vector<kexa::Transaction> transactions = kexa::MakeBenchTransactions(kTransactions);
  for (kexa::Transaction& transaction : transactions) transaction.SetRecurType(0);
  return transactions;
}

void BM_OpenAccountFromCommandLine(benchmark::State& state) {
  const std::filesystem::path home = MakeHome();
  int argc = 1;
  char name[] = "kexa";
  char* argv[] = {name, nullptr};
  DrawWatch application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Norvane"));
  QApplication::setApplicationName(QStringLiteral("Kexa"));

  kexa::SystemClock clock;
  kexa::Calendar calendar(clock, std::string(kexa::kDefaultDateFormat));
  kexa::PosixFileSystem files;
  const std::string account = (home / "large.kxf").string();
  files.ReplaceFile(account, kexa::MakeBenchAccountText(NothingDue(), calendar));

  for (auto _ : state) {
    application.Reset();
    const Clock::time_point start = Clock::now();
    {
      kexa::QtProgram program(KEXA_RESOURCES);
      program.Run({account});
    }
    if (!application.Drawn()) {
      state.SkipWithError("the register was not drawn in time");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*application.Drawn() - start).count());
  }
  std::filesystem::remove_all(home);
}

}  // namespace

BENCHMARK(BM_OpenAccountFromCommandLine)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
