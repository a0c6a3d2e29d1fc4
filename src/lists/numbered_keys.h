#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lists/profile_file.h"

namespace kexa {

// The values of keys "1", "2", ... of a section (the given occurrence of its name), in
// the order of their numbers, each cut to maxCharacters characters. A missing or empty
// key, or a line that is no number, is passed over: the values after it are kept.
std::vector<std::string> NumberedValues(const ProfileFile& file, std::string_view section,
                                        std::size_t maxCharacters, std::size_t occurrence = 0);

// Which section of its name belongs to an entry of the list kept in listSection: the list
// section comes first, so an entry named like it has the second.
std::size_t EntrySectionOccurrence(std::string_view name, std::string_view listSection);

// Entries "1", "2", ... for the values. Blank values are left out, since reading would
// stop at them and lose the values after them.
std::vector<ProfileEntry> NumberedEntries(const std::vector<std::string>& values);

// False for a value that reads back as empty.
bool ReadsBack(std::string_view value);

}  // namespace kexa
