#include "ui/shell/qt_font_metrics.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "ui/shell/large_print.h"
#include "ui/shell/qt_fonts.h"
#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

constexpr double kDefaultDotsPerInch = 96.0;

double DotsPerInchX() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchX() : kDefaultDotsPerInch;
}

}  // namespace

int QtFontMetrics::TextWidth(std::string_view text, const RegisterFont& font) const {
  return QFontMetrics(ReadableFont(QtRegisterFont(font))).horizontalAdvance(QtText(text));
}

int QtFontMetrics::AverageCharWidth(const RegisterFont& font) const {
  return QFontMetrics(ReadableFont(QtRegisterFont(font))).averageCharWidth();
}

int QtFontMetrics::ScreenWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 1024;
}

float QtFontMetrics::TwipsPerPixel() const { return static_cast<float>(1440.0 / DotsPerInchX()); }

int QtFontMetrics::VerticalPixelsPerInch() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : kDefaultDotsPerInch;
  return static_cast<int>(std::lround(dpi));
}

}  // namespace kexa
