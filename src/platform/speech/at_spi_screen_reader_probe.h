#pragma once

#include <QDBusConnection>
#include <chrono>

#include "platform/speech/orca_process_finder.h"

namespace kexa {

// ScreenReaderRunning: the desktop's screen-reader flag, AT-SPI's ScreenReaderEnabled
// (org.a11y.Status on org.a11y.Bus, /org/a11y/bus), or a running Orca of this user, which
// does not set the flag when started by hand. No bus and no Orca: no screen reader.
class AtSpiScreenReaderProbe {
 public:
  explicit AtSpiScreenReaderProbe(
      QDBusConnection bus = QDBusConnection::sessionBus(), OrcaProcessFinder orca = {},
      std::chrono::milliseconds timeout = std::chrono::milliseconds(500));

  bool ScreenReaderRunning() const;
  bool ScreenReaderFlag() const;

 private:
  QDBusConnection bus_;
  OrcaProcessFinder orca_;
  std::chrono::milliseconds timeout_;
};

}  // namespace kexa
