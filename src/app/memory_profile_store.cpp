#include "app/memory_profile_store.h"

#include <algorithm>
#include <charconv>

namespace kexa {

namespace {

auto NamedEntry(std::string_view key) {
  return [key](const MemoryProfileStore::Entry& entry) { return entry.first == key; };
}

// The section of that name in sections (const or not), or null.
template <class Sections>
auto FindSection(Sections& sections, std::string_view name) {
  auto found = std::find_if(sections.begin(), sections.end(),
                            [name](const auto& section) { return section.name == name; });
  return found == sections.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string> MemoryProfileStore::ReadString(std::string_view section,
                                                          std::string_view key) const {
  const auto* found = FindSection(sections_, section);
  if (found == nullptr) return std::nullopt;
  auto entry = std::find_if(found->entries.begin(), found->entries.end(), NamedEntry(key));
  if (entry == found->entries.end()) return std::nullopt;
  return entry->second;
}

std::optional<int> MemoryProfileStore::ReadInteger(std::string_view section,
                                                   std::string_view key) const {
  auto text = ReadString(section, key);
  if (!text) return std::nullopt;
  int value = 0;
  auto result = std::from_chars(text->data(), text->data() + text->size(), value);
  if (text->empty() || result.ec != std::errc() || result.ptr != text->data() + text->size()) {
    return std::nullopt;
  }
  return value;
}

void MemoryProfileStore::WriteString(std::string_view section, std::string_view key,
                                     std::string_view value) {
  auto* found = FindSection(sections_, section);
  if (found == nullptr) found = &sections_.emplace_back(Section{std::string(section), {}});
  auto entry = std::find_if(found->entries.begin(), found->entries.end(), NamedEntry(key));
  if (entry == found->entries.end()) {
    found->entries.emplace_back(std::string(key), std::string(value));
  } else {
    entry->second = std::string(value);
  }
}

void MemoryProfileStore::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void MemoryProfileStore::DeleteKey(std::string_view section, std::string_view key) {
  if (auto* found = FindSection(sections_, section)) std::erase_if(found->entries, NamedEntry(key));
}

void MemoryProfileStore::DeleteSection(std::string_view section) {
  std::erase_if(sections_, [section](const Section& s) { return s.name == section; });
}

std::vector<MemoryProfileStore::Entry> MemoryProfileStore::Entries(std::string_view section) const {
  const auto* found = FindSection(sections_, section);
  return found == nullptr ? std::vector<Entry>() : found->entries;
}

}  // namespace kexa
