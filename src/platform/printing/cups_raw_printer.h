#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/raw_printer.h"

namespace kexa {

// The CUPS queues of the user's server (CUPS_SERVER and the client configuration choose
// it), each sent raw jobs: the bytes reach the device with no filter in between.
class CupsRawPrinter final : public RawPrinter {
 public:
  std::vector<std::string> PrinterNames() override;
  std::optional<std::string> SendRaw(const std::string& printer, const std::string& documentName,
                                     std::string_view bytes) override;
};

}  // namespace kexa
