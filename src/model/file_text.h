#pragma once

#include <string>
#include <string_view>

namespace kexa {

// The UTF-8 text of a file's bytes: a UTF-8 byte-order mark is dropped, and bytes that
// are not valid UTF-8 are read as Windows-1252 (what Windows programs write) and converted,
// and control characters other than TAB, CR and LF become blanks.
std::string DecodeFileText(std::string bytes);

// DecodeFileText with CR LF and lone CR line ends brought to LF, judged by
// CarriageReturnsOf: every CR is removed when they are part of CR LF line ends and
// turned into an LF when they are line ends.
std::string DecodeFileLines(std::string bytes);

// The first steps of DecodeFileText: the text before its control characters are blanked.
std::string Utf8OfFileBytes(std::string bytes);

// Control characters other than TAB and the line ends become blanks, C1 controls
// (U+0080 to U+009F) included: stored in a value, a terminal or a braille display would
// act on them. Every CR is dropped when dropCarriageReturns is set.
std::string BlankControlCharacters(std::string text, bool dropCarriageReturns);

// Whether BlankControlCharacters would change the text other than by dropping the CRs
// directly before an LF, which a reader can drop with the line end instead.
bool HasControlCharacters(std::string_view text, bool dropCarriageReturns);

std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace kexa
