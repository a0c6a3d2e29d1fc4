#include "printing/check_template_saving.h"

#include "contracts/ui.h"
#include "printing/check_template_names.h"
#include "printing/check_templates.h"

namespace kexa {

std::optional<std::string> SaveTemplateChanges(CheckTemplates& templates,
                                               const CheckTemplate& layout, std::string_view name) {
  std::string saved = CleanTemplateName(SavedTemplateName(name));
  if (!templates.SaveOrSayWhy(layout, saved)) return std::nullopt;
  return saved;
}

std::optional<std::string> SaveTemplateAs(CheckTemplates& templates, Ui& ui,
                                          const TemplateNamePrompt& prompt,
                                          const CheckTemplate& layout, std::string_view name) {
  std::string entered = SavedTemplateName(name);
  while (const std::optional<std::string> answer = prompt(entered)) {
    entered = *answer;
    std::string saved = CleanTemplateName(entered);
    if (!saved.empty() && templates.HasUserTemplate(saved)) {
      const MessageAnswer replace =
          ui.Ask("Replace existing template?", MessageButtons::YesNoCancel);
      if (replace == MessageAnswer::Cancel) return std::nullopt;
      if (replace == MessageAnswer::No) continue;
    }
    if (templates.SaveOrSayWhy(layout, saved)) return saved;
  }
  return std::nullopt;
}

}  // namespace kexa
