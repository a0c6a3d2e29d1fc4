#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/register_dialogs.h"

namespace kexa {

// The most characters a search text takes.
inline constexpr std::size_t kFindTextLimit = 32;

// Find Next and Find Previous are offered only while there is a text to find.
inline bool CanFind(std::string_view text) { return !text.empty(); }

// Reads the search text back for the find button pressed into the result, which keeps
// "^", CR and LF out of the text; else the problem's message.
std::optional<std::string> ReadFindText(std::string_view text, FindButton button,
                                        FindDialogResult& result);

}  // namespace kexa
