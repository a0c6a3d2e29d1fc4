#include "lists/numbered_keys.h"

namespace kexa {

std::vector<std::string> NumberedValues(const ProfileFile& file, std::string_view section,
                                        std::size_t maxCharacters, std::size_t occurrence) {
  std::vector<std::string> values;
  for (std::size_t n = 1;; ++n) {
    auto value = file.Value(section, std::to_string(n), maxCharacters, occurrence);
    if (!value || value->empty()) return values;
    values.push_back(std::move(*value));
  }
}

std::vector<ProfileEntry> NumberedEntries(const std::vector<std::string>& values) {
  std::vector<ProfileEntry> entries;
  for (const std::string& value : values) {
    if (ReadsBack(value)) entries.push_back({std::to_string(entries.size() + 1), value});
  }
  return entries;
}

std::size_t EntrySectionOccurrence(std::string_view name, std::string_view listSection) {
  return SameSectionName(name, listSection) ? 1 : 0;
}

bool ReadsBack(std::string_view value) { return !TrimProfileBlanks(value).empty(); }

}  // namespace kexa
