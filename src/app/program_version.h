#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kexa {

// The four numbers of the program's version, major first.
using ProgramVersion = std::array<std::uint16_t, 4>;

// "1.2.3" or "1.2.3.4"; missing numbers are 0. None for any other text.
std::optional<ProgramVersion> ParseProgramVersion(std::string_view text);
// The version this program was built as.
std::optional<ProgramVersion> BuiltProgramVersion();

std::string FormatProgramVersion(const ProgramVersion& version);
// The high and low 32 bits: the first two numbers, then the last two.
std::uint32_t VersionHigh(const ProgramVersion& version);
std::uint32_t VersionLow(const ProgramVersion& version);

// The About box's line: "Kexa version 2.1.0.15"; empty without a version.
std::string AboutVersionLine(const std::optional<ProgramVersion>& version);
// What the start after an update shows.
std::string UpdatedMessage(const std::optional<ProgramVersion>& version);

}  // namespace kexa
