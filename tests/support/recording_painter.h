#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/print_painter.h"
#include "values/utf8.h"

namespace kexa {

// A printer where every character is charWidth wide and every line lineHeight high; it
// keeps what was drawn, each text with the weight of the font it was drawn in.
class RecordingPainter final : public PrintPainter {
 public:
  struct Text {
    std::string text;
    DeviceBox box;
    TextAlign align;
    int weight;
  };
  struct Line {
    int x1, y1, x2, y2, penWidth;
  };

  int charWidth = 10;
  int lineHeight = 50;
  bool fontsFail = false;
  std::vector<RegisterFont> fontsSelected;
  std::vector<Text> texts;
  std::vector<Line> lines;

  bool SelectFont(const RegisterFont& font) override {
    if (fontsFail) return false;
    fontsSelected.push_back(font);
    return true;
  }
  int FontHeight() const override { return lineHeight; }
  int TextWidth(std::string_view text) const override {
    return static_cast<int>(Utf8Length(text)) * charWidth;
  }
  void DrawText(std::string_view text, const DeviceBox& box, TextAlign align) override {
    texts.push_back(
        {std::string(text), box, align, fontsSelected.empty() ? 0 : fontsSelected.back().weight});
  }
  void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override {
    lines.push_back({x1, y1, x2, y2, penWidth});
  }
};

}  // namespace kexa
