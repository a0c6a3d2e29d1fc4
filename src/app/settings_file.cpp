#include "app/settings_file.h"

#include <algorithm>
#include <optional>

#include "values/ascii_case.h"
#include "values/utf16.h"
#include "values/white_space.h"

namespace kexa {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsLineBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsSpecial(char c) {
  return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One line of the file as its readers take it: quotes and backslashes may carry a line
// over a line end, ";" begins a comment, and the first "=" outside quotes ends the name.
struct IniLine {
  std::size_t start = 0;
  std::size_t length = 0;
  std::size_t equals = kNone;
};

std::optional<IniLine> NextLine(std::string_view data, std::size_t& pos) {
  IniLine line;
  line.start = pos;
  while (line.start < data.size() && IsLineBlank(data[line.start])) ++line.start;
  bool inQuotes = false;
  std::size_t i = line.start;
  while (i < data.size()) {
    while (i < data.size() && !IsSpecial(data[i])) ++i;
    if (i == data.size()) break;
    const char c = data[i++];
    if (c == '=') {
      if (!inQuotes && line.equals == kNone) line.equals = i - 1;
    } else if (c == '\n' || c == '\r') {
      if (i == line.start + 1) {
        ++line.start;
      } else if (!inQuotes) {
        --i;
        break;
      }
    } else if (c == '\\') {
      if (i < data.size()) {
        const char next = data[i++];
        if (i < data.size() &&
            ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n'))) {
          ++i;
        }
      }
    } else if (c == '"') {
      inQuotes = !inQuotes;
    } else if (i == line.start + 1) {  // a comment line
      while (i < data.size() && data[i] != '\n') ++i;
      line.start = i;
    } else if (!inQuotes) {
      --i;
      break;
    }
  }
  pos = i;
  line.length = i - line.start;
  if (line.length == 0) return std::nullopt;
  return line;
}

bool IsGeneral(std::string_view name) { return AsciiLower(name) == "general"; }

std::u16string Latin1(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::u16string SectionName(std::string_view data, const IniLine& line) {
  const std::string_view text = data.substr(line.start, line.length);
  const std::size_t close = text.find(']');
  std::string_view name =
      TrimWhiteSpace(close == kNone ? text.substr(1) : text.substr(1, close - 1));
  if (IsGeneral(name)) return {};
  if (name.starts_with('%') && IsGeneral(name.substr(1))) return Latin1(name.substr(1));
  return UnescapedSettingsKey(name);
}

bool StartsWithKey(std::u16string_view key, std::u16string_view group) {
  return key == group || (key.size() > group.size() && key.substr(0, group.size()) == group &&
                          key[group.size()] == u'/');
}

std::string SectionLine(std::u16string_view section) {
  const std::string name = EscapedSettingsKey(section);
  if (name.empty()) return "[General]\n";
  if (IsGeneral(name)) return "[%" + name + "]\n";
  return "[" + name + "]\n";
}

}  // namespace

std::u16string SettingsFile::Entry::Key() const {
  return section.empty() ? name : section + u'/' + name;
}

SettingsFile::SettingsFile(std::string_view text) {
  std::u16string section;
  std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (auto line = NextLine(text, pos)) {
    if (text[line->start] == '[') {
      section = SectionName(text, *line);
      continue;
    }
    if (line->equals == kNone) continue;
    std::size_t nameEnd = line->equals;
    while (nameEnd > line->start && (text[nameEnd - 1] == ' ' || text[nameEnd - 1] == '\t')) {
      --nameEnd;
    }
    const std::size_t valueStart = line->equals + 1;
    Add(section, UnescapedSettingsKey(text.substr(line->start, nameEnd - line->start)),
        UnescapedSettingsText(text.substr(valueStart, line->start + line->length - valueStart)));
  }
}

std::size_t SettingsFile::IndexOf(std::u16string_view key) const {
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& entry) { return entry.Key() == key; });
  return found == entries_.end() ? kNone : static_cast<std::size_t>(found - entries_.begin());
}

const SettingsText* SettingsFile::Find(std::u16string_view key) const {
  const std::size_t index = IndexOf(key);
  return index == kNone ? nullptr : &entries_[index].value;
}

void SettingsFile::Add(std::u16string section, std::u16string name, SettingsText value) {
  Entry entry{std::move(section), std::move(name), std::move(value)};
  const std::size_t index = IndexOf(entry.Key());
  if (index == kNone) {
    entries_.push_back(std::move(entry));
  } else {
    entries_[index].value = std::move(entry.value);
  }
}

void SettingsFile::Set(std::u16string_view key, SettingsText value) {
  const std::size_t index = IndexOf(key);
  if (index != kNone) {
    entries_[index].value = std::move(value);
    return;
  }
  const std::size_t slash = key.find(u'/');
  const std::u16string_view section = slash == kNone ? std::u16string_view() : key.substr(0, slash);
  const std::u16string_view name = slash == kNone ? key : key.substr(slash + 1);
  entries_.push_back({std::u16string(section), std::u16string(name), std::move(value)});
}

void SettingsFile::Remove(std::u16string_view key) {
  std::erase_if(entries_,
                [&](const Entry& entry) { return key.empty() || StartsWithKey(entry.Key(), key); });
}

std::string SettingsFile::Text() const {
  std::vector<std::u16string_view> sections;
  for (const Entry& entry : entries_) {
    if (std::find(sections.begin(), sections.end(), entry.section) == sections.end()) {
      sections.push_back(entry.section);
    }
  }
  std::string text;
  for (std::u16string_view section : sections) {
    if (!text.empty()) text += '\n';
    text += SectionLine(section);
    for (const Entry& entry : entries_) {
      if (entry.section != section) continue;
      text += EscapedSettingsKey(entry.name) + '=' + EscapedSettingsText(entry.value) + '\n';
    }
  }
  return text;
}

std::u16string SettingsKey(std::string_view section, std::string_view name) {
  const std::u16string joined = Utf16FromUtf8(std::string(section) + '/' + std::string(name));
  std::u16string key;
  for (char16_t c : joined) {
    if (c == u'/' && (key.empty() || key.back() == u'/')) continue;
    key += c;
  }
  if (!key.empty() && key.back() == u'/') key.pop_back();
  return key;
}

}  // namespace kexa
