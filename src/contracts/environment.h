#pragma once

#include <optional>
#include <string>

namespace kexa {

// The environment variables of the process; tests give their own.
class Environment {
 public:
  virtual ~Environment() = default;
  virtual std::optional<std::string> Variable(const std::string& name) const = 0;
};

class ProcessEnvironment final : public Environment {
 public:
  std::optional<std::string> Variable(const std::string& name) const override;
};

}  // namespace kexa
