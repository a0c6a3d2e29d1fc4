#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kexa {

// Account file versions: the major version times 65536 plus the minor version.
inline constexpr std::string_view kAccountFileVersionText = "1.1";

// The version a text such as "1.1" names: the whole numbers before and after the first
// ".", read as the C library's atol reads them, each kept to 16 bits. 0 when the text
// does not start with a number.
std::uint32_t VersionNumber(std::string_view text);

// "major.minor".
std::string VersionText(std::uint32_t version);

// Whether this program reads files of that version: a version is given, and its major
// part is at most 1.
bool IsReadableVersion(std::uint32_t version);

}  // namespace kexa
