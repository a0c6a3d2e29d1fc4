#pragma once

#include <QFont>

namespace kexa {

struct GridFont;
struct RegisterFont;

// The register font as the screen draws it: a height below zero is the character
// height in pixels, above zero the cell height.
QFont QtRegisterFont(const RegisterFont& font);
// A font chosen in the font dialog as the register font, its height the character height
// in pixels on a screen of `dotsPerInchY`.
RegisterFont RegisterFontOf(const QFont& font, double dotsPerInchY);
// The font a grid is drawn with, readable on screen (see ReadableFont).
QFont QtGridFont(const GridFont& font);

}  // namespace kexa
