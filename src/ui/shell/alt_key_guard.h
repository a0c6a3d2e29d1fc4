#pragma once

#include <QObject>

class QKeyEvent;

namespace kexa {

class Ui;

// Alt with a letter or digit that no label's mnemonic claimed reaches the focused text
// field as its character, and would type over the selected text. Installed on the
// application, this refuses such a key in every text field, with the beep.
class AltKeyGuard final : public QObject {
  Q_OBJECT

 public:
  explicit AltKeyGuard(Ui& ui);
  ~AltKeyGuard() override;

  static bool TypesUnderAlt(const QKeyEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Ui& ui_;
};

}  // namespace kexa
