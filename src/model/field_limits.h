#pragma once

#include <cstddef>

namespace kexa {

// The most characters each text of a transaction and of an account holds.
inline constexpr std::size_t kPayeeLimit = 63;
inline constexpr std::size_t kItemLimit = 23;
inline constexpr std::size_t kCategoryLimit = 31;
inline constexpr std::size_t kSubcategoryLimit = 31;
inline constexpr std::size_t kMemoLimit = 79;
inline constexpr std::size_t kInstitutionLimit = 63;
inline constexpr std::size_t kCommentsLimit = 255;
inline constexpr std::size_t kAccountNumberLimit = 31;

}  // namespace kexa
