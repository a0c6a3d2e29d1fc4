#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kexa {

// The program's version as four numbers: major, minor, patch and build.
using ProgramVersionNumbers = std::array<std::uint16_t, 4>;

// "2.1.0" gives 2.1.0.0: up to four dot-separated whole numbers of 16 bits, missing ones
// being 0; none for any other text.
std::optional<ProgramVersionNumbers> ParseProgramVersion(std::string_view text);

// The version this program was built as; none when it cannot be read.
std::optional<ProgramVersionNumbers> ProgramVersion();

std::string FormatProgramVersion(const ProgramVersionNumbers& version);
// The high and low 32 bits: the first two numbers, then the last two.
std::uint32_t VersionHigh(const ProgramVersionNumbers& version);
std::uint32_t VersionLow(const ProgramVersionNumbers& version);

// The About box's line: "Kexa version 2.1.0.15"; empty without a version.
std::string AboutVersionLine(const std::optional<ProgramVersionNumbers>& version);
// The message shown at the first start after an update.
std::string UpdatedMessage(const std::optional<ProgramVersionNumbers>& version);

}  // namespace kexa
