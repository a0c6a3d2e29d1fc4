#pragma once

#include <string_view>

namespace kexa {

inline constexpr std::string_view kCompanyName = "Norvane";
inline constexpr std::string_view kProductName = "Kexa";

}  // namespace kexa
