#pragma once

#include <string_view>

namespace kexa {

inline constexpr std::string_view kProgramName = "Kexa";
inline constexpr std::string_view kCompanyName = "Norvane";

}  // namespace kexa
