#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kexa {

// Where settings persist between runs: values by section and key, as strings or
// integers. The program's sections are "Settings", "Workspace" and "Recent File List".
class ProfileStore {
 public:
  virtual ~ProfileStore() = default;
  // None when the value is missing (or, for an integer, not a whole number).
  virtual std::optional<std::string> ReadString(std::string_view section,
                                                std::string_view key) const = 0;
  virtual std::optional<int> ReadInteger(std::string_view section, std::string_view key) const = 0;
  virtual void WriteString(std::string_view section, std::string_view key,
                           std::string_view value) = 0;
  virtual void WriteInteger(std::string_view section, std::string_view key, int value) = 0;
  virtual void DeleteKey(std::string_view section, std::string_view key) = 0;
  virtual void DeleteSection(std::string_view section) = 0;
};

}  // namespace kexa
