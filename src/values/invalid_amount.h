#pragma once

#include <string_view>

namespace kexa {

// Said of an amount that cannot be read or that an account cannot hold.
inline constexpr std::string_view kInvalidAmount = "The amount entered is invalid.";

}  // namespace kexa
