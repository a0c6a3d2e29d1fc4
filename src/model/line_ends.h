#pragma once

#include <string>

namespace kexa {

// Brings CR LF and lone CR line ends to LF, judged by the first 512 characters: a CR
// there beside an LF removes every CR; a CR with no LF turns every CR into an LF.
void NormalizeLineEnds(std::string& text);

}  // namespace kexa
