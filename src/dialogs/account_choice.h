#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kexa {

// The positions of the accounts in the order the select-account dialog lists them: by
// name without regard to case, equal names in the order given.
std::vector<std::size_t> ListedAccountOrder(const std::vector<std::string>& accounts);

}  // namespace kexa
