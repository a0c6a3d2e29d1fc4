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
  explicit AtSpiScreenReaderProbe(
      QDBusConnection bus = QDBusConnection::sessionBus(), OrcaProcessFinder orca = {},
      std::chrono::milliseconds timeout = std::chrono::milliseconds(500));

  // As of the last look; the first call looks, waiting up to the time-out for the bus. The
  // process table of that first look is read on a thread of its own from construction on.
  bool ScreenReaderRunning();
  // Looks again without waiting: the process table is read now, and the flag is asked for
  // the next look. True when the answer changed.
  bool LookAgain();
  // Looks again `every` so often while the event loop runs, calling `changed` when the
  // answer changed.
  void Follow(std::function<void()> changed, std::chrono::milliseconds every);

  bool ScreenReaderFlag() const;

 private:
  void AskForFlag();

  QDBusConnection bus_;
  OrcaProcessFinder orca_;
  std::future<bool> firstOrcaLook_;
  std::chrono::milliseconds timeout_;
  ScreenReaderPresence presence_;
  std::optional<bool> running_;
  bool flag_ = false;
  QObject replies_;  // the flag's pending answers
  QTimer looks_;
};

}  // namespace kexa
