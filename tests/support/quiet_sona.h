#pragma once

#include <stdlib.h>

#include <QTemporaryDir>

namespace kexa {

// For libsona in a test: no sound server, and its voice settings in a folder of the test.
struct QuietSona {
  QuietSona() {
    setenv("PULSE_SERVER", "unix:/nonexistent/kexa/pulse", 1);
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  }

  QTemporaryDir config;
};

}  // namespace kexa
