// Reads arbitrary bytes as "user-dirs.dirs"; the documents folder is always absolute.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/xdg_folders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::string_view home : {std::string_view("/home/ann"), std::string_view()}) {
    std::string folder = kexa::XdgDocumentsFolder(text, home);
    if (!folder.empty() && folder[0] != '/') __builtin_trap();
    if (folder.empty() && !home.empty()) __builtin_trap();
  }
  return 0;
}
