#include "model/record_text.h"

namespace kexa {

void AppendRecordSafe(std::string& out, std::string_view value) {
  constexpr std::string_view kBreaking = "^\r\n";
  for (;;) {
    std::size_t found = value.find_first_of(kBreaking);
    if (found == std::string_view::npos) {
      out.append(value);
      return;
    }
    out.append(value.substr(0, found));
    out += ' ';
    value.remove_prefix(found + 1);
  }
}

}  // namespace kexa
