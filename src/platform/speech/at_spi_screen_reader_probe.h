#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <future>
#include <optional>

#include "platform/speech/orca_process_finder.h"
#include "platform/speech/screen_reader_presence.h"

namespace kexa {

// ScreenReaderRunning: the desktop's screen-reader flag, AT-SPI's ScreenReaderEnabled
// (org.a11y.Status on org.a11y.Bus, /org/a11y/bus), or a running Orca of this user, which
// does not set the flag when started by hand (see ScreenReaderPresence for a flag left set).
// No bus and no Orca: no screen reader. Lives on the thread of the Qt event loop.
class AtSpiScreenReaderProbe {
 public:
  // The session bus, connected on a thread of its own: where no bus runs, connecting can
  // mean starting one, which takes a while.
  AtSpiScreenReaderProbe();
  AtSpiScreenReaderProbe(QDBusConnection bus, OrcaProcessFinder orca,
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(500));

  // As of the last look; the first call waits for the first look, which is taken on
  // threads of its own from construction on: the flag (waiting up to the time-out for the
  // bus) and the process table.
  bool ScreenReaderRunning();
  // Looks again without waiting: the process table is read now, and the flag is asked for
  // the next look. True when the answer changed.
  bool LookAgain();
  // Looks again `every` so often while the event loop runs, calling `changed` when the
  // answer changed.
  void Follow(std::function<void()> changed, std::chrono::milliseconds every);

 private:
  struct FirstFlag {
    QDBusConnection bus;
    bool flag;
  };

  AtSpiScreenReaderProbe(std::function<QDBusConnection()> connect, OrcaProcessFinder orca,
                         std::chrono::milliseconds timeout);
  void AskForFlag();

  OrcaProcessFinder orca_;
  std::chrono::milliseconds timeout_;
  std::future<FirstFlag> firstFlagLook_;
  std::future<bool> firstOrcaLook_;
  std::optional<QDBusConnection> bus_;
  ScreenReaderPresence presence_;
  std::optional<bool> running_;
  bool flag_ = false;
  QObject replies_;  // the flag's pending answers
  QTimer looks_;
};

}  // namespace kexa
