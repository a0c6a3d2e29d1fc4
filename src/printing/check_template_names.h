#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "printing/check_template.h"

namespace kexa {

// The built-in templates are named with a leading "*" and are never files.
inline constexpr std::array<std::string_view, 3> kBuiltInTemplateNames{"*Wallet", "*Business",
                                                                       "*Large Print"};
inline constexpr std::string_view kDefaultTemplateName = "*Wallet";
// The longest name a user template may have.
inline constexpr std::size_t kTemplateNameLimit = 31;

bool IsBuiltInTemplateName(std::string_view name);
// The built-in of exactly that name; none for any other.
std::optional<CheckTemplate> BuiltInCheckTemplate(std::string_view name);
// The layout used when no other can be had.
CheckTemplate DefaultCheckTemplate();
// The name a template is saved under: a user name itself; a built-in's without its "*"
// and with " (modified)" after it.
std::string SavedTemplateName(std::string_view name);
// A name typed by the person made into a file name: blanks around it, leading "*" and
// trailing "\" and "/" go, and only the part after the last "\" or "/" stays.
std::string CleanTemplateName(std::string_view entered);

}  // namespace kexa
