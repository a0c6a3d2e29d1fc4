#include "app/program_version.h"

#include <charconv>

#include "app/program_name.h"

namespace kexa {

std::optional<ProgramVersion> ParseProgramVersion(std::string_view text) {
  ProgramVersion version{};
  std::size_t count = 0;
  const char* next = text.data();
  const char* end = text.data() + text.size();
  while (count < version.size()) {
    const auto [stop, error] = std::from_chars(next, end, version[count]);
    if (error != std::errc() || stop == next) return std::nullopt;
    ++count;
    next = stop;
    if (next == end) break;
    if (*next != '.') return std::nullopt;
    ++next;
  }
  if (next != end || count < 3) return std::nullopt;
  return version;
}

std::optional<ProgramVersion> BuiltProgramVersion() { return ParseProgramVersion(KEXA_VERSION); }

std::string FormatProgramVersion(const ProgramVersion& version) {
  std::string text;
  for (std::uint16_t number : version) {
    if (!text.empty()) text += '.';
    text += std::to_string(number);
  }
  return text;
}

std::uint32_t VersionHigh(const ProgramVersion& version) {
  return (std::uint32_t{version[0]} << 16) | version[1];
}

std::uint32_t VersionLow(const ProgramVersion& version) {
  return (std::uint32_t{version[2]} << 16) | version[3];
}

std::string AboutVersionLine(const std::optional<ProgramVersion>& version) {
  if (!version) return {};
  return std::string(kProgramName) + " version " + FormatProgramVersion(*version);
}

std::string UpdatedMessage(const std::optional<ProgramVersion>& version) {
  const std::string name(kProgramName);
  if (!version) return name + " has successfully been updated.";
  return name + " has successfully been updated to version " + FormatProgramVersion(*version) + ".";
}

}  // namespace kexa
