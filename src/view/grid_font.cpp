#include "view/grid_font.h"

#include <cstdlib>

namespace kexa {

GridFont GridFontFor(const RegisterFont& font, int verticalPixelsPerInch) {
  GridFont grid;
  grid.name = font.faceName;
  if (verticalPixelsPerInch > 0) {
    grid.points = std::abs(font.height) * 72.0 / verticalPixelsPerInch;
  }
  grid.bold = font.weight == 700;
  grid.italic = font.italic != 0;
  grid.weight = font.weight;
  grid.charSet = font.charSet;
  return grid;
}

}  // namespace kexa
