#pragma once

#include <QApplication>
#include <cstdlib>

#include "support/qt_printers.h"

namespace kexa {

// The test program's one QApplication, on the offscreen platform; made on first use and
// never destroyed (at exit Qt's own statics may already be gone).
inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "kexa-test";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

}  // namespace kexa
