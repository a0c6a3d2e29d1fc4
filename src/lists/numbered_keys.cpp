#include "lists/numbered_keys.h"

#include <algorithm>

namespace kexa {

namespace {

constexpr std::size_t kMostDigits = 9;

// The numbers of the keys that are written as numbers from 1, in ascending order.
std::vector<unsigned long> KeyNumbers(const ProfileFile& file, std::string_view section,
                                      std::size_t occurrence) {
  std::vector<unsigned long> numbers;
  for (const std::string& key : file.Keys(section, occurrence)) {
    if (key.empty() || key.size() > kMostDigits || key[0] == '0' ||
        key.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    numbers.push_back(std::stoul(key));
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace

std::vector<std::string> NumberedValues(const ProfileFile& file, std::string_view section,
                                        std::size_t maxCharacters, std::size_t occurrence) {
  std::vector<std::string> values;
  for (unsigned long n : KeyNumbers(file, section, occurrence)) {
    auto value = file.Value(section, std::to_string(n), maxCharacters, occurrence);
    if (value && !value->empty()) values.push_back(std::move(*value));
  }
  return values;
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
