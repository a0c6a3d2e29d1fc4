#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/profile_store.h"

namespace kexa {

// A profile store in memory that keeps each section's values in the order they were
// first written.
class MemoryProfileStore final : public ProfileStore {
 public:
  using Entry = std::pair<std::string, std::string>;  // key and value as text

  std::optional<std::string> ReadString(std::string_view section,
                                        std::string_view key) const override;
  std::optional<int> ReadInteger(std::string_view section, std::string_view key) const override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  void WriteInteger(std::string_view section, std::string_view key, int value) override;
  void DeleteKey(std::string_view section, std::string_view key) override;
  void DeleteSection(std::string_view section) override;

  // The values of a section in order; empty when there is no such section.
  std::vector<Entry> Entries(std::string_view section) const;

 private:
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };

  std::vector<Section> sections_;
};

}  // namespace kexa
