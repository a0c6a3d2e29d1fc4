#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kexa {

// A command line split into positional words, options with a value (--name VALUE) and
// flags (--name). An option given more than once keeps each value.
class CliArguments {
 public:
  // valueOptions and flags name the options the command knows, without "--".
  static std::optional<CliArguments> Parse(const std::vector<std::string>& words,
                                           const std::set<std::string>& valueOptions,
                                           const std::set<std::string>& flags, std::string& error);

  const std::vector<std::string>& Positional() const { return positional_; }
  // The last value given.
  std::optional<std::string> Value(const std::string& name) const;
  // Every value given, in order.
  std::vector<std::string> Values(const std::string& name) const;
  bool Flag(const std::string& name) const { return flags_.count(name) != 0; }

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::vector<std::string>> values_;
  std::set<std::string> flags_;
};

}  // namespace kexa
