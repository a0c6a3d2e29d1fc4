#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kexa {

struct ProfileEntry {
  std::string key;
  std::string value;
};

// The text of a profile (".ini") file: "[section]" lines, each followed by "key=value"
// lines. Sections and keys are found without regard to letter case, the first of equal
// ones counts, and the blanks around names, keys and values are dropped. Lines that are
// neither (comments, blank lines, text before the first section) are kept as they are.
class ProfileFile {
 public:
  ProfileFile() = default;
  explicit ProfileFile(std::string_view text);

  // The value of key in section, cut to at most maxCharacters characters (and the blanks
  // the cut leaves at its end dropped); none when the section or the key is missing.
  // occurrence picks one of several sections of that name, counting from 0.
  std::optional<std::string> Value(std::string_view section, std::string_view key,
                                   std::size_t maxCharacters, std::size_t occurrence = 0) const;

  // The keys of a section (letter case folded), in no order; none when it is missing.
  std::vector<std::string> Keys(std::string_view section, std::size_t occurrence = 0) const;

  // Removes every key of the section and writes the entries in their place, in order; a
  // missing section is added at the end. Every other line of the file stays as it was.
  void ReplaceSection(std::string_view section, const std::vector<ProfileEntry>& entries);

  // The lines, each ended by CR LF.
  std::string Text() const;

 private:
  struct Section {
    std::size_t header = 0;                               // line of "[name]"
    std::size_t end = 0;                                  // line after its last line
    std::string name;                                     // folded
    std::unordered_map<std::string, std::string> values;  // by folded key
  };

  void Index();
  const Section* FindSection(std::string_view name, std::size_t occurrence = 0) const;

  std::vector<std::string> lines_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> sectionByName_;  // folded name
};

// "[name]", the entries as "key=value" lines and an empty line, each ended by CR LF.
std::string ProfileSectionText(std::string_view name, const std::vector<ProfileEntry>& entries);

// Whether the two names find the same section.
bool SameSectionName(std::string_view a, std::string_view b);

// The text without the blanks (spaces, tabs, CR, vertical tabs, form feeds) around it.
std::string_view TrimProfileBlanks(std::string_view text);

}  // namespace kexa
