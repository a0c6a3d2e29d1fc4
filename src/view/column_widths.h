#pragma once

#include <optional>

#include "contracts/register_font.h"
#include "contracts/settings.h"
#include "model/column_id.h"

namespace kexa {

class FontMetrics;

// The widths every column starts with for the font: room for a typical text of the
// column and 8 pixels, in twips.
ColumnWidths DefaultColumnWidths(const FontMetrics& metrics, const RegisterFont& font);

// A column's width after Alt+Right or Alt+Left, two average characters wider or
// narrower, in twips; none when it would be wider than the screen, or is already no
// wider than its header text and 8 pixels.
std::optional<int> WidenedWidth(const FontMetrics& metrics, const RegisterFont& font, int twips);
std::optional<int> NarrowedWidth(const FontMetrics& metrics, const RegisterFont& font,
                                 ColumnId column, int twips);

}  // namespace kexa
