#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "printing/check_template.h"

namespace kexa {

class CheckTemplates;
class Ui;

// Asks for a template name, proposing one; none when cancelled.
using TemplateNamePrompt = std::function<std::optional<std::string>(const std::string&)>;

// Saves the template `name` names under the name saving uses for it, cleaned; a save
// that fails says why. The name saved under; none when nothing was saved.
std::optional<std::string> SaveTemplateChanges(CheckTemplates& templates,
                                               const CheckTemplate& layout, std::string_view name);

// Saves under a name the person gives, first proposing the name saving uses for `name`:
// the entered text is cleaned, an existing template is replaced after Yes to "Replace
// existing template?" while No asks for the name again, and a save that fails says why
// and asks again. The name saved under; none when the person cancelled.
std::optional<std::string> SaveTemplateAs(CheckTemplates& templates, Ui& ui,
                                          const TemplateNamePrompt& prompt,
                                          const CheckTemplate& layout, std::string_view name);

}  // namespace kexa
