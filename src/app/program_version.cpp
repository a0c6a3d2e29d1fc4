#include "app/program_version.h"

#include <charconv>

#include "contracts/program_name.h"

namespace kexa {

std::optional<ProgramVersionNumbers> ParseProgramVersion(std::string_view text) {
  ProgramVersionNumbers numbers{};
  std::size_t count = 0;
  const char* position = text.data();
  const char* end = text.data() + text.size();
  while (count < numbers.size()) {
    const auto [next, error] = std::from_chars(position, end, numbers[count]);
    if (error != std::errc() || next == position) return std::nullopt;
    ++count;
    position = next;
    if (position == end) return numbers;
    if (*position != '.') return std::nullopt;
    ++position;
  }
  return std::nullopt;
}

std::optional<ProgramVersionNumbers> ProgramVersion() { return ParseProgramVersion(KEXA_VERSION); }

std::string FormatProgramVersion(const ProgramVersionNumbers& version) {
  std::string text;
  for (std::size_t i = 0; i < version.size(); ++i) {
    if (i > 0) text += '.';
    text += std::to_string(version[i]);
  }
  return text;
}

std::uint32_t VersionHigh(const ProgramVersionNumbers& version) {
  return (std::uint32_t{version[0]} << 16) | version[1];
}

std::uint32_t VersionLow(const ProgramVersionNumbers& version) {
  return (std::uint32_t{version[2]} << 16) | version[3];
}

std::string AboutVersionLine(const std::optional<ProgramVersionNumbers>& version) {
  if (!version) return {};
  return std::string(kProgramName) + " version " + FormatProgramVersion(*version);
}

std::string UpdatedMessage(const std::optional<ProgramVersionNumbers>& version) {
  std::string message(kProgramName);
  message += " has successfully been updated";
  if (version) message += " to version " + FormatProgramVersion(*version);
  return message + ".";
}

}  // namespace kexa
