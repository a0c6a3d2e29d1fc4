#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kexa {

// The system's printers, reached as raw byte streams: how text reaches an embosser.
class RawPrinter {
 public:
  virtual ~RawPrinter() = default;
  // The printers to offer, the default one first.
  virtual std::vector<std::string> PrinterNames() = 0;
  // Sends bytes unchanged as one job named documentName. None when every byte was
  // accepted, else the system's reason.
  virtual std::optional<std::string> SendRaw(const std::string& printer,
                                             const std::string& documentName,
                                             std::string_view bytes) = 0;
};

}  // namespace kexa
