#pragma once

#include <QFont>

namespace kexa {

struct GridFont;
struct RegisterFont;

// The register font as the screen draws it: a height below zero is the character
// height in pixels, above zero the cell height.
QFont QtRegisterFont(const RegisterFont& font);
// The font a grid is drawn with.
QFont QtGridFont(const GridFont& font);

}  // namespace kexa
