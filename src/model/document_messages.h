#pragma once

#include <string_view>

namespace kexa {

inline constexpr std::string_view kDocumentFull = "This document is full.";

}  // namespace kexa
