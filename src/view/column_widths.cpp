#include "view/column_widths.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "contracts/font_metrics.h"

namespace kexa {

namespace {

constexpr int kMarginPixels = 8;

int Twips(const FontMetrics& metrics, int pixels) {
  return static_cast<int>(std::lround(static_cast<double>(pixels) * metrics.TwipsPerPixel()));
}

int Pixels(const FontMetrics& metrics, int twips) {
  const float perPixel = metrics.TwipsPerPixel();
  return perPixel > 0 ? static_cast<int>(std::lround(twips / static_cast<double>(perPixel))) : 0;
}

int DefaultPixels(const FontMetrics& metrics, const RegisterFont& font, ColumnId column) {
  const int average = metrics.AverageCharWidth(font);
  switch (column) {
    case ColumnId::Amount:
    case ColumnId::Balance:
      return metrics.TextWidth("+555555.55", font);
    case ColumnId::Date:
      return metrics.TextWidth("55/55/55", font);
    case ColumnId::Status:
      return metrics.TextWidth("Status", font);
    case ColumnId::PayName:
    case ColumnId::Memo:
      return 25 * average;
    case ColumnId::Item:
      return 15 * average;
    case ColumnId::Category:
    case ColumnId::Subcategory:
      return 20 * average;
  }
  return 0;
}

}  // namespace

ColumnWidths DefaultColumnWidths(const FontMetrics& metrics, const RegisterFont& font) {
  ColumnWidths widths{};
  for (int id = 0; id < kColumnCount; ++id) {
    const int pixels = DefaultPixels(metrics, font, static_cast<ColumnId>(id));
    widths[id] = Twips(metrics, pixels + kMarginPixels);
  }
  return widths;
}

std::optional<int> WidenedWidth(const FontMetrics& metrics, const RegisterFont& font, int twips) {
  const int wider = Pixels(metrics, twips) + 2 * metrics.AverageCharWidth(font);
  if (wider > metrics.ScreenWidth()) return std::nullopt;
  return Twips(metrics, wider);
}

std::optional<int> NarrowedWidth(const FontMetrics& metrics, const RegisterFont& font,
                                 ColumnId column, int twips) {
  const int narrowest = metrics.TextWidth(ColumnName(column), font) + kMarginPixels;
  const int pixels = Pixels(metrics, twips);
  if (narrowest >= pixels) return std::nullopt;
  return Twips(metrics, std::max(pixels - 2 * metrics.AverageCharWidth(font), narrowest));
}

}  // namespace kexa
