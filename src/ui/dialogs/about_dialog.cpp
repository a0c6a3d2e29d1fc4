#include "ui/dialogs/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

// Reached with Tab, so every line can be read from the keyboard.
QLabel* Line(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  label->setFocusPolicy(Qt::StrongFocus);
  return label;
}

// The program's icon from the desktop's theme when it is installed there.
QIcon ProgramIcon(const QStyle& style) {
  QIcon icon = QApplication::windowIcon();
  if (icon.isNull()) icon = QIcon::fromTheme(QStringLiteral("kexa"));
  if (icon.isNull()) icon = style.standardIcon(QStyle::SP_MessageBoxInformation);
  return icon;
}

}  // namespace

AboutDialog::AboutDialog(const AboutTexts& texts, QWidget* parent)
    : QDialog(parent),
      version_(Line(QtText(texts.versionLine), this)),
      engine_(Line(QtText(texts.engineInformation), this)) {
  setWindowTitle(QStringLiteral("About Kexa"));
  auto* icon = new QLabel(this);
  icon->setPixmap(ProgramIcon(*style()).pixmap(32, 32));
  icon->setAccessibleName(QStringLiteral("Kexa"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(icon);
  layout->addWidget(version_);
  layout->addWidget(Line(QStringLiteral("Kexa, a talking check register."), this));
  layout->addWidget(Line(QStringLiteral("Copyright Norvane. All rights reserved."), this));
  layout->addWidget(Line(
      QStringLiteral("Speech by the eSpeak NG synthesizer through the Sona speech engine."), this));
  layout->addWidget(engine_);
  layout->addWidget(buttons);
  buttons->button(QDialogButtonBox::Ok)->setFocus();
}

}  // namespace kexa
