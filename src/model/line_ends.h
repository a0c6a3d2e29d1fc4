#pragma once

#include <string_view>

namespace kexa {

// What the CRs of a text are, judged by its first 512 characters: a CR there beside an LF
// makes every CR part of a CR LF line end, a CR with no LF makes every CR a line end.
enum class CarriageReturns { Kept, PartOfLineEnds, LineEnds };

CarriageReturns CarriageReturnsOf(std::string_view text);

}  // namespace kexa
