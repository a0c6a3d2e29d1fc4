#pragma once

#include <QDialog>

#include "contracts/ui.h"

class QLabel;

namespace kexa {

// The About box: the program's icon and name, its rights, the speech technology, the
// version and the speech engine's own information.
class AboutDialog final : public QDialog {
  Q_OBJECT

 public:
  AboutDialog(const AboutTexts& texts, QWidget* parent);

  QLabel* VersionLabel() const { return version_; }
  QLabel* EngineLabel() const { return engine_; }

 private:
  QLabel* version_;
  QLabel* engine_;
};

}  // namespace kexa
