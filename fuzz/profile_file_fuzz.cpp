// Reads arbitrary bytes as a profile file, writes it again and rewrites one section.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lists/profile_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  kexa::ProfileFile file(text);
  std::string written = file.Text();
  if (kexa::ProfileFile(written).Text() != written) __builtin_trap();

  std::string_view firstLine = text.substr(0, text.find('\n'));
  for (std::string_view section : {std::string_view("Items"), firstLine}) {
    (void)file.Value(section, "1", 31);
    file.ReplaceSection(section, {{"1", "Deposit"}, {"2", "ATM"}});
    kexa::ProfileFile again(file.Text());
    auto value = again.Value(section, "2", 31);
    if (kexa::TrimProfileBlanks(section).find_first_of("[]\r") == std::string_view::npos &&
        value != "ATM") {
      __builtin_trap();
    }
  }
  return 0;
}
