#pragma once

#include <optional>
#include <string>

#include "contracts/environment.h"

namespace kexa {

// The variables of this process, through getenv.
class ProcessEnvironment final : public Environment {
 public:
  std::optional<std::string> Variable(const std::string& name) const override;
};

}  // namespace kexa
