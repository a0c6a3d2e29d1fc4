#include "ui/qt_fonts.h"

#include <algorithm>
#include <cstdlib>

#include "app/register_font.h"
#include "ui/qt_text.h"
#include "view/grid_font.h"

namespace kexa {

QFont QtRegisterFont(const RegisterFont& font) {
  QFont qt(QtText(font.faceName));
  qt.setPixelSize(std::max(1, std::abs(font.height)));
  qt.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
  qt.setItalic(font.italic != 0);
  return qt;
}

QFont QtGridFont(const GridFont& font) {
  QFont qt(QtText(font.name));
  if (font.points > 0) qt.setPointSizeF(font.points);
  qt.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
  qt.setBold(font.bold);
  qt.setItalic(font.italic);
  return qt;
}

}  // namespace kexa
