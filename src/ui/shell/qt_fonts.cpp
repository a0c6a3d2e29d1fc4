#include "ui/shell/qt_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "contracts/register_font.h"
#include "ui/shell/large_print.h"
#include "ui/shell/qt_text.h"
#include "view/grid_font.h"

namespace kexa {

QFont QtRegisterFont(const RegisterFont& font) {
  QFont qt(QtText(font.faceName));
  qt.setPixelSize(std::max(1, std::abs(font.height)));
  qt.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
  qt.setItalic(font.italic != 0);
  return qt;
}

RegisterFont RegisterFontOf(const QFont& font, double dotsPerInchY) {
  constexpr std::size_t kFaceNameLimit = 30;
  RegisterFont result;
  result.faceName = font.family().toStdString().substr(0, kFaceNameLimit);
  const double pixels =
      font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dotsPerInchY / 72.0;
  result.height = -std::max(1, static_cast<int>(std::lround(pixels)));
  result.weight = static_cast<int>(font.weight());
  result.italic = font.italic() ? 1 : 0;
  return result;
}

QFont QtGridFont(const GridFont& font) {
  QFont qt(QtText(font.name));
  if (font.points > 0) qt.setPointSizeF(font.points);
  qt.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
  qt.setBold(font.bold);
  qt.setItalic(font.italic);
  return ReadableFont(qt);
}

}  // namespace kexa
