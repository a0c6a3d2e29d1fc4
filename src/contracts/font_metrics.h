#pragma once

#include <string_view>

#include "contracts/register_font.h"

namespace kexa {

// Measures with a font on the screen, in pixels.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual int TextWidth(std::string_view text, const RegisterFont& font) const = 0;
  virtual int AverageCharWidth(const RegisterFont& font) const = 0;
  virtual int ScreenWidth() const = 0;
  // 1440 over the screen's horizontal pixels per inch.
  virtual float TwipsPerPixel() const = 0;
  virtual int VerticalPixelsPerInch() const = 0;
};

}  // namespace kexa
