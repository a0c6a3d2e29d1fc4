// Reads arbitrary bytes as each list file; a list written and read again writes the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lists/category_file.h"
#include "lists/numbered_keys.h"
#include "lists/pay_name_file.h"
#include "lists/profile_file.h"
#include "model/case_fold.h"

namespace {

template <class Read, class Write>
void CheckRoundTrip(const kexa::ProfileFile& file, Read read, Write write) {
  auto list = read(file);
  if (!list) return;
  std::string text = write(*list);
  auto again = read(kexa::ProfileFile(text));
  if (!again || write(*again) != text) __builtin_trap();
}

bool HasPayNameCalledNames(const kexa::ProfileFile& file) {
  for (const std::string& name : kexa::NumberedValues(file, "Names", kexa::kPayNameLimit)) {
    if (kexa::EqualIgnoringCase(name, "Names")) return true;  // its section is the list's
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kexa::ProfileFile file(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckRoundTrip(file, kexa::ReadCategoryFile, kexa::CategoryFileText);
  if (!HasPayNameCalledNames(file)) {
    CheckRoundTrip(file, kexa::ReadPayNameFile, kexa::PayNameFileText);
  }
  return 0;
}
