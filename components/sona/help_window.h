#pragma once

#include <QWidget>

class QTextBrowser;

namespace kexa {

// The manual in a window of its own, read from the keyboard: Tab moves between links,
// Enter follows one, Alt+Left and Alt+Right go back and forward, Escape closes.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);

  // Shows the manual's start page in `folder`; false when there is none.
  bool Open(const QString& folder);

 private:
  QTextBrowser* browser_;
};

}  // namespace kexa
