#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kexa {

// "Please enter no more than %1 characters." with the limit.
std::string TooLongMessage(std::size_t limit);

// The message for a field's text with more characters than its limit; none when it fits.
std::optional<std::string> TextLimitProblem(std::string_view text, std::size_t limit);

}  // namespace kexa
