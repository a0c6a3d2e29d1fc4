// Reads arbitrary bytes as the file of remembered bank CSV layouts: a layout recalled
// keeps one known role for each column, and remembering it again puts its line first,
// where it is recalled as it was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "import_checks.h"
#include "interchange/bank_layout_memory.h"
#include "model/file_system.h"

namespace {

class OneFile final : public kexa::FileSystem {
 public:
  std::optional<std::string> ReadFile(const std::string&) override { return text; }
  bool ReplaceFile(const std::string&, std::string_view written) override {
    text = std::string(written);
    return true;
  }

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
