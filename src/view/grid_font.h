#pragma once

#include <cstdint>
#include <string>

#include "contracts/register_font.h"

namespace kexa {

// The font both grids of a register view are drawn with.
struct GridFont {
  std::string name;
  double points = 0.0;
  bool bold = false;
  bool italic = false;
  int weight = 400;
  std::uint8_t charSet = 0;

  friend bool operator==(const GridFont&, const GridFont&) = default;
};

// The register font as a grid takes it: its height in points on a screen of
// verticalPixelsPerInch, bold when its weight is 700.
GridFont GridFontFor(const RegisterFont& font, int verticalPixelsPerInch);

}  // namespace kexa
