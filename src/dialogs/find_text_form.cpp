#include "dialogs/find_text_form.h"

#include "dialogs/text_limit.h"
#include "model/record_text.h"

namespace kexa {

std::optional<std::string> ReadFindText(std::string_view text, FindButton button,
                                        FindDialogResult& result) {
  if (auto problem = TextLimitProblem(text, kFindTextLimit)) return problem;
  result = FindDialogResult{button, {}};
  AppendRecordSafe(result.text, text);
  return std::nullopt;
}

}  // namespace kexa
