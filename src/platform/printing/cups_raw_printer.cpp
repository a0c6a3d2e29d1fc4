#include "platform/printing/cups_raw_printer.h"

#include <cups/cups.h>

#include <algorithm>

namespace kexa {

namespace {

// Bytes written in one request: cupsWriteRequestData takes a size_t, but keep each
// write to a bounded size.
constexpr std::size_t kChunk = 64 * 1024;

std::string LastError(std::string_view fallback) {
  const char* reason = cupsLastErrorString();
  return reason != nullptr && *reason != '\0' ? std::string(reason) : std::string(fallback);
}

bool WriteAll(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
    const std::size_t length = std::min(kChunk, bytes.size() - at);
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data() + at, length) !=
        HTTP_STATUS_CONTINUE) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> CupsRawPrinter::PrinterNames() {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    if (dests[i].instance != nullptr) continue;
    auto where = dests[i].is_default ? names.begin() : names.end();
    names.insert(where, dests[i].name);
  }
  cupsFreeDests(count, dests);
  return names;
}

std::optional<std::string> CupsRawPrinter::SendRaw(const std::string& printer,
                                                   const std::string& documentName,
                                                   std::string_view bytes) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
  if (dest == nullptr) return LastError("The printer " + printer + " was not found.");
  cupsFreeDests(1, dest);
  const int job =
      cupsCreateJob(CUPS_HTTP_DEFAULT, printer.c_str(), documentName.c_str(), 0, nullptr);
  if (job == 0) return LastError("The print job could not be created.");
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, printer.c_str(), job, documentName.c_str(),
                        CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
    std::string reason = LastError("The print job could not be started.");
    cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.c_str(), job, 0);
    return reason;
  }
  const bool written = WriteAll(bytes);
  const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, printer.c_str());
  if (!written || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
    std::string reason = LastError("The print job could not be written.");
    cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.c_str(), job, 0);
    return reason;
  }
  return std::nullopt;
}

}  // namespace kexa
