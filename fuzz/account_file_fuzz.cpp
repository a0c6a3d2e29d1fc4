// The account file reader on any bytes; what it reads must survive a save and a second
// read, and be what the decoded text gives.
#include <cstddef>
#include <cstdint>

#include "model/account_file.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kexa::LoadSaveAndLoad<kexa::AccountFile>(data, size);
  kexa::ReadsAsItsDecodedText<kexa::AccountFile>(data, size);
  return 0;
}
