#pragma once

#include <string>
#include <string_view>

namespace kexa {

// What the CRs of a text are, judged by its first 512 characters: a CR there beside an LF
// makes every CR part of a CR LF line end, a CR with no LF makes every CR a line end.
enum class CarriageReturns { Kept, PartOfLineEnds, LineEnds };

CarriageReturns CarriageReturnsOf(std::string_view text);

// Brings CR LF and lone CR line ends to LF: every CR is removed when they are part of
// CR LF line ends, turned into an LF when they are line ends.
void NormalizeLineEnds(std::string& text);

}  // namespace kexa
