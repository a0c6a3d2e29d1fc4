#pragma once

#include <string_view>

#include "contracts/font_metrics.h"
#include "values/utf8.h"

namespace kexa {

// Every character as wide as the average, on a screen of 96 pixels per inch.
class FixedFontMetrics final : public FontMetrics {
 public:
  int charWidth = 7;
  int screenWidth = 1280;
  float twipsPerPixel = 15.0f;
  int pixelsPerInch = 96;

  int TextWidth(std::string_view text, const RegisterFont&) const override {
    return static_cast<int>(Utf8Length(text)) * charWidth;
  }
  int AverageCharWidth(const RegisterFont&) const override { return charWidth; }
  int ScreenWidth() const override { return screenWidth; }
  float TwipsPerPixel() const override { return twipsPerPixel; }
  int VerticalPixelsPerInch() const override { return pixelsPerInch; }
};

}  // namespace kexa
