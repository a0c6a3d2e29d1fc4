// Reads arbitrary bytes as a ".kxc" file; what it accepts must write back as the same
// first 92 bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "printing/check_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<kexa::CheckTemplate> layout = kexa::ReadCheckTemplate(bytes);
  if (!layout) return 0;
  if (kexa::WriteCheckTemplate(*layout) != bytes.substr(0, kexa::kCheckTemplateFileSize)) {
    __builtin_trap();
  }
  return 0;
}
