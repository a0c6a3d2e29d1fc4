#pragma once

#include <string>
#include <string_view>

namespace kexa {

// The text of an OFX element's value in UTF-8: each byte that is not part of a UTF-8
// character is read as Windows-1252, the entities &amp; &lt; &gt; &quot; &apos; and
// numeric ones (&#233; &#xE9;) are replaced, a "&" that begins none stays as it is,
// control characters become blanks and blanks at the ends are dropped.
std::string OfxText(std::string_view value);

}  // namespace kexa
