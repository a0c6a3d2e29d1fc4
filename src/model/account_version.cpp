#include "model/account_version.h"

#include "values/c_numbers.h"

namespace kexa {

namespace {

std::uint32_t Low16Bits(std::int64_t value) { return static_cast<std::uint32_t>(value) & 0xFFFF; }

}  // namespace

std::uint32_t VersionNumber(std::string_view text) {
  std::uint32_t major = Low16Bits(LeadingWholeNumber(text));
  std::size_t dot = text.find('.');
  bool hasMinor = dot != std::string_view::npos && dot + 1 < text.size();
  std::uint32_t minor = hasMinor ? Low16Bits(LeadingWholeNumber(text.substr(dot + 1))) : 0;
  return major * 65536 + minor;
}

std::string VersionText(std::uint32_t version) {
  return std::to_string(version / 65536) + "." + std::to_string(version % 65536);
}

bool IsReadableVersion(std::uint32_t version) { return version != 0 && version / 65536 <= 1; }

}  // namespace kexa
