#include "sona/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "sona/sona_api.h"

namespace kexa {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  browser_->setOpenExternalLinks(true);
  // A cursor that the arrow keys move, so the text can be read line by line.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  resize(720, 560);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
    browser_->setAccessibleName(windowTitle());
  });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
}

bool HelpWindow::Open(const QString& folder) {
  const QFileInfo manual(QDir(folder), kSonaManualFileName);
  if (!manual.isFile() || !manual.isReadable()) {
    return false;
  }
  browser_->setSearchPaths({folder});
  browser_->setSource(QUrl::fromLocalFile(manual.absoluteFilePath()));
  show();
  raise();
  activateWindow();
  browser_->setFocus();
  return true;
}

}  // namespace kexa
