// Reads arbitrary bytes as each list file; a list written and read again writes the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lists/category_file.h"
#include "lists/numbered_keys.h"
#include "lists/pay_name_file.h"
#include "lists/profile_file.h"
#include "values/case_fold.h"

namespace {

template <class Read, class Write>
void CheckRoundTrip(const kexa::ProfileFile& file, Read read, Write write) {
  auto list = read(file);
  if (!list) return;
  std::string text = write(*list);
  auto again = read(kexa::ProfileFile(text));
  if (!again || write(*again) != text) __builtin_trap();
}

// A list entry named like the list's own section reads that section as its own, so its
// file cannot hold it: such input is left out of the round trip.
bool ListsItsOwnSection(const kexa::ProfileFile& file, std::string_view section,
                        std::size_t limit) {
  for (const std::string& name : kexa::NumberedValues(file, section, limit)) {
    if (kexa::EqualIgnoringCase(name, section)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kexa::ProfileFile file(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!ListsItsOwnSection(file, "Categories", kexa::kCategoryNameLimit)) {
    CheckRoundTrip(file, kexa::ReadCategoryFile, kexa::CategoryFileText);
  }
  if (!ListsItsOwnSection(file, "Names", kexa::kPayNameLimit)) {
    CheckRoundTrip(file, kexa::ReadPayNameFile, kexa::PayNameFileText);
  }
  return 0;
}
