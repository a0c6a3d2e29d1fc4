#pragma once

namespace kexa {

// The settings that hold a choice of more than yes or no. The numbers are the ones the
// settings file stores; a stored value may be any number, and only these have a meaning.

enum class SelfVoicingMode : int { Off = 0, OffWithScreenReader = 1, On = 2 };

// Where a column's heading is spoken beside its cell.
enum class HeadingMode : int { BeforeCell = 0, AfterCell = 1, Never = 2 };

// The embosser's page: its left margin, line length and lines per page.
enum class LeftMarginType : int { None = 0, TwoCells = 1 };
enum class LineLengthType : int { Cells34 = 0, Cells42 = 1 };
enum class LinesPerPageType : int { Lines25 = 0, Lines27 = 1 };

}  // namespace kexa
