#include "printing/embosser.h"

#include <new>

#include "contracts/register_view_commands.h"
#include "contracts/settings.h"
#include "contracts/wait_cursor.h"
#include "document/ckx_doc.h"
#include "model/file_messages.h"
#include "model/file_system.h"
#include "printing/raw_printer.h"
#include "speech/app_services.h"

namespace kexa {

namespace {

// Beside the account file, named after it; the title for an account never saved.
std::string BrailleFileName(const CKXDoc& doc) {
  std::string name = doc.PathName().empty() ? doc.Title() : doc.PathName();
  const std::size_t slash = name.rfind('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > base) name.erase(dot);
  return name + ".brf";
}

}  // namespace

void Embosser::EmbossRegister(const CKXDoc& doc) {
  TransactionList printList;
  doc.CopySelected(printList, static_cast<int>(PrintMode::Emboss));
  Emboss(doc.Title(), printList, BrailleFileName(doc));
}

bool Embosser::Emboss(const std::string& title, const TransactionList& printList,
                      const std::string& fileName) {
  EmbosserChoice choice;
  if (parts_.printer) choice.printers = parts_.printer->PrinterNames();
  if (!choice.printers.empty()) choice.printer = choice.printers.front();
  choice.toFile = choice.printers.empty();
  choice.fileName = fileName;
  if (!parts_.ui.ChooseEmbosser(choice)) return false;
  std::optional<std::string> failure = Deliver(choice, title, printList);
  if (failure) {
    parts_.ui.ShowMessage(*failure);
    return false;
  }
  parts_.services.ShowStatus(kEmbossSent);
  return true;
}

std::optional<std::string> Embosser::Deliver(const EmbosserChoice& choice, const std::string& title,
                                             const TransactionList& printList) {
  WaitCursor wait(parts_.ui);
  std::string text;
  try {
    text = EmbosserText(printList, EmbosserGeometry(parts_.settings), parts_.calendar,
                        parts_.translate);
  } catch (const std::bad_alloc&) {
    return std::string(kOutOfMemory);
  }
  std::optional<std::string> reason = Send(choice, title, text);
  if (!reason) return std::nullopt;
  return std::string(kEmbossFailed) + "\n" + *reason;
}

std::optional<std::string> Embosser::Send(const EmbosserChoice& choice, const std::string& title,
                                          const std::string& text) {
  if (!choice.toFile) {
    if (!parts_.printer) return "No printer is available.";
    return parts_.printer->SendRaw(choice.printer, title, text);
  }
  const WriteResult written = parts_.files.ReplaceFile(choice.fileName, text);
  if (written) return std::nullopt;
  return "The file " + choice.fileName + " could not be written: " + written.reason + ".";
}

}  // namespace kexa
