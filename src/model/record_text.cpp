#include "model/record_text.h"

namespace kexa {

void AppendRecordSafe(std::string& out, std::string_view value) {
  std::size_t start = out.size();
  out.append(value);
  for (std::size_t i = start; i < out.size(); ++i) out[i] = RecordSafeByte(out[i]);
}

}  // namespace kexa
