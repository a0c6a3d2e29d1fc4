#pragma once

#include <QObject>

namespace kexa {

// A group of radio buttons is one stop for Tab and Shift+Tab, as on every desktop: they
// land on its checked button, not on whichever button the tab order reaches first, and
// leave the group in one step. Installed on the application.
class RadioGroupFocus final : public QObject {
  Q_OBJECT

 public:
  RadioGroupFocus();
  ~RadioGroupFocus() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kexa
