#include "ui/shell/large_print.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

namespace kexa {

namespace {

QFont DesktopFont() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont); }

// The thick frame of the focused control and of the grid's current cell, and check and
// radio indicators that show on black.
constexpr const char* kFocusFrames =
    "QTableView::item:focus { border: 4px solid #ffff00; background: #000000; color: #ffffff; }"
    "QAbstractButton:focus, QLineEdit:focus, QComboBox:focus, QAbstractSpinBox:focus,"
    " QAbstractItemView:focus, QTabBar::tab:focus { border: 3px solid #ffff00; }"
    "QCheckBox::indicator, QRadioButton::indicator { border: 2px solid #f0f0f0; width: 0.8em;"
    " height: 0.8em; }"
    "QCheckBox::indicator:checked, QRadioButton::indicator:checked { background: #ffff00; }";

QPalette HighContrastPalette() {
  const QColor black(Qt::black), light(0xf0, 0xf0, 0xf0), yellow(0xff, 0xff, 0x00);
  QPalette palette;
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                                         QPalette::Button, QPalette::ToolTipBase}) {
    palette.setColor(role, black);
  }
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                         QPalette::ToolTipText, QPalette::BrightText}) {
    palette.setColor(role, light);
  }
  palette.setColor(QPalette::Highlight, yellow);
  palette.setColor(QPalette::HighlightedText, black);
  palette.setColor(QPalette::Link, yellow);
  palette.setColor(QPalette::PlaceholderText, light.darker(130));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xa0, 0xa0, 0xa0));
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0xa0, 0xa0, 0xa0));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xa0, 0xa0, 0xa0));
  return palette;
}

// A desktop themed for high contrast keeps its own colours.
bool DesktopIsHighContrast() {
  return qEnvironmentVariable("GTK_THEME")
      .contains(QLatin1String("HighContrast"), Qt::CaseInsensitive);
}

double PointsOf(const QFont& font) {
  return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

}  // namespace

QFont ReadableFont(QFont font) {
  if (QFontDatabase::hasFamily(font.family())) {
    return font;
  }
  const double points = std::max({PointsOf(font), PointsOf(DesktopFont()), kLeastReadablePoints});
  font.setFamilies({DesktopFont().family()});
  font.setPointSizeF(points);
  return font;
}

void ScaleProgramText(const QFont& gridFont) {
  QFont text = DesktopFont();
  text.setPointSizeF(std::max(PointsOf(text), PointsOf(gridFont)));
  if (QApplication::font() != text) {
    QApplication::setFont(text);
  }
  const int side = std::max(16, QFontMetrics(text).height());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
      bar->setIconSize(QSize(side, side));
    }
  }
}

void ShowColourScheme(bool highContrast) {
  static const QPalette desktop = QApplication::palette();
  const bool ours = highContrast && !DesktopIsHighContrast();
  QApplication::setPalette(ours ? HighContrastPalette() : desktop);
  qApp->setStyleSheet(highContrast ? QString::fromLatin1(kFocusFrames) : QString());
}

}  // namespace kexa
