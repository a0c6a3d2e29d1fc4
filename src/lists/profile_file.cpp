#include "lists/profile_file.h"

#include "values/case_fold.h"
#include "values/split_fields.h"
#include "values/utf8.h"

namespace kexa {

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kLineEnd = "\r\n";

// The name of a "[name]" line (up to its last "]"), or none for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimProfileBlanks(line);
  if (line.empty() || line[0] != '[') return std::nullopt;
  line.remove_prefix(1);
  std::size_t close = line.rfind(']');
  return TrimProfileBlanks(close == std::string_view::npos ? line : line.substr(0, close));
}

std::string EntryLine(const ProfileEntry& entry) { return entry.key + "=" + entry.value; }

}  // namespace

bool SameSectionName(std::string_view a, std::string_view b) {
  return FoldCase(TrimProfileBlanks(a)) == FoldCase(TrimProfileBlanks(b));
}

std::string_view TrimProfileBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

ProfileFile::ProfileFile(std::string_view text) {
  for (std::string_view line : SplitFields(text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
  }
  Index();
}

void ProfileFile::Index() {
  sections_.clear();
  sectionByName_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::string_view line = lines_[i];
    if (auto name = SectionName(line)) {
      if (!sections_.empty()) sections_.back().end = i;
      std::string folded = FoldCase(*name);
      sectionByName_.emplace(folded, sections_.size());
      sections_.push_back(Section{i, lines_.size(), std::move(folded), {}});
      continue;
    }
    std::size_t equals = line.find('=');
    if (sections_.empty() || equals == std::string_view::npos) continue;
    sections_.back().values.emplace(FoldCase(TrimProfileBlanks(line.substr(0, equals))),
                                    TrimProfileBlanks(line.substr(equals + 1)));
  }
}

const ProfileFile::Section* ProfileFile::FindSection(std::string_view name,
                                                     std::size_t occurrence) const {
  const std::string folded = FoldCase(TrimProfileBlanks(name));
  auto found = sectionByName_.find(folded);
  if (found == sectionByName_.end()) return nullptr;
  for (std::size_t i = found->second; i < sections_.size(); ++i) {
    if (sections_[i].name == folded && occurrence-- == 0) return &sections_[i];
  }
  return nullptr;
}

std::optional<std::string> ProfileFile::Value(std::string_view section, std::string_view key,
                                              std::size_t maxCharacters,
                                              std::size_t occurrence) const {
  const Section* found = FindSection(section, occurrence);
  if (found == nullptr) return std::nullopt;
  auto value = found->values.find(FoldCase(TrimProfileBlanks(key)));
  if (value == found->values.end()) return std::nullopt;
  return std::string(TrimProfileBlanks(Utf8Prefix(value->second, maxCharacters)));
}

std::vector<std::string> ProfileFile::Keys(std::string_view section, std::size_t occurrence) const {
  std::vector<std::string> keys;
  if (const Section* found = FindSection(section, occurrence)) {
    for (const auto& [key, value] : found->values) keys.push_back(key);
  }
  return keys;
}

void ProfileFile::ReplaceSection(std::string_view section,
                                 const std::vector<ProfileEntry>& entries) {
  const Section* found = FindSection(section);
  if (found == nullptr) {
    if (!lines_.empty() && !TrimProfileBlanks(lines_.back()).empty()) lines_.emplace_back();
    ProfileFile added(ProfileSectionText(section, entries));
    lines_.insert(lines_.end(), added.lines_.begin(), added.lines_.end());
    Index();
    return;
  }
  std::vector<std::string> lines(lines_.begin(),
                                 lines_.begin() + static_cast<std::ptrdiff_t>(found->header + 1));
  for (const ProfileEntry& entry : entries) lines.push_back(EntryLine(entry));
  for (std::size_t i = found->header + 1; i < lines_.size(); ++i) {
    bool oldKey = i < found->end && lines_[i].find('=') != std::string::npos;
    if (!oldKey) lines.push_back(std::move(lines_[i]));
  }
  lines_ = std::move(lines);
  Index();
}

std::string ProfileFile::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

std::string ProfileSectionText(std::string_view name, const std::vector<ProfileEntry>& entries) {
  std::string text = "[" + std::string(name) + "]";
  text += kLineEnd;
  for (const ProfileEntry& entry : entries) {
    text += EntryLine(entry);
    text += kLineEnd;
  }
  text += kLineEnd;
  return text;
}

}  // namespace kexa
