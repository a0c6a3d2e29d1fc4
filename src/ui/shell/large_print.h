#pragma once

#include <QFont>

namespace kexa {

// The smallest text the program draws by itself, in points.
inline constexpr double kLeastReadablePoints = 12.0;

// A font the screen can show: one not installed gives way to the desktop's font, at
// no less than kLeastReadablePoints and no smaller than asked.
QFont ReadableFont(QFont font);
// The program's own text (menus, status bar, dialogs) and the toolbar's buttons follow
// the grid's font size, never smaller than the desktop's.
void ScaleProgramText(const QFont& gridFont);
// High contrast: light text on black, the focused control and the grid's cursor framed
// thick in yellow; else the desktop's own colours.
void ShowColourScheme(bool highContrast);

}  // namespace kexa
