#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/environment.h"

namespace kexa {

class MapEnvironment final : public Environment {
 public:
  std::map<std::string, std::string> variables;

  std::optional<std::string> Variable(const std::string& name) const override {
    auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  }
};

}  // namespace kexa
