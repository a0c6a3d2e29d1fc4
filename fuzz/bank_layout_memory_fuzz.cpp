// Reads arbitrary bytes as the file of remembered bank CSV layouts: a layout recalled
// keeps one known role for each column, and remembering it again puts its line first,
// where it is recalled as it was.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "import_checks.h"
#include "interchange/bank_layout_memory.h"
#include "model/file_system.h"

namespace {

class OneFile final : public kexa::FileSystem {
 public:
  kexa::FileBytes ReadFileBytes(const std::string&, std::size_t) override {
    return {text, kexa::ReadFailure::None};
  }
  kexa::WriteResult ReplaceFile(const std::string&, std::string_view written) override {
    text = std::string(written);
    return kexa::WriteResult::Done();
  }
  std::optional<kexa::FileStamp> Stamp(const std::string&) override { return std::nullopt; }
  std::unique_ptr<kexa::FileLock> LockForWriting(const std::string&) override { return nullptr; }

  std::string text;
};

kexa::BankCsvLayout Found() {
  kexa::BankCsvLayout layout;
  layout.separator = ';';
  layout.names = {"Datum", "Text", "Betrag"};
  layout.roles = {kexa::BankColumnRole::Date, kexa::BankColumnRole::PayName,
                  kexa::BankColumnRole::Amount};
  return layout;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kexa::fuzz::Check;
  OneFile file;
  file.text.assign(reinterpret_cast<const char*>(data), size);
  kexa::BankLayoutMemory memory(file, "banklayouts.txt");
  kexa::BankCsvLayout layout = Found();
  memory.Recall(layout);
  Check(layout.roles.size() == layout.names.size());
  layout.charges = !layout.charges;
  Check(memory.Remember(layout));
  kexa::BankCsvLayout again = Found();
  memory.Recall(again);
  Check(again.roles == layout.roles && again.dateOrder == layout.dateOrder &&
        again.charges == layout.charges);
  return 0;
}
