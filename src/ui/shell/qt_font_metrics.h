#pragma once

#include "contracts/font_metrics.h"

namespace kexa {

// Measures with the register font on the primary screen.
class QtFontMetrics final : public FontMetrics {
 public:
  int TextWidth(std::string_view text, const RegisterFont& font) const override;
  int AverageCharWidth(const RegisterFont& font) const override;
  int ScreenWidth() const override;
  float TwipsPerPixel() const override;
  int VerticalPixelsPerInch() const override;
};

}  // namespace kexa
