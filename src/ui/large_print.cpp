#include "ui/large_print.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

namespace kexa {

namespace {

QFont DesktopFont() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont); }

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

}  // namespace kexa
