#include "view/embosser.h"

#include <new>

#include "app/app_services.h"
#include "app/settings.h"
#include "model/ckx_doc.h"
#include "model/file_messages.h"
#include "model/file_system.h"
#include "view/raw_printer.h"
#include "view/register_view_commands.h"

namespace kexa {

void Embosser::EmbossRegister(const CKXDoc& doc) {
  TransactionList printList;
  doc.CopySelected(printList, static_cast<int>(PrintMode::Emboss));
  Emboss(doc.Title(), printList);
}

bool Embosser::Emboss(const std::string& title, const TransactionList& printList) {
  EmbosserChoice choice;
  if (parts_.printer) choice.printers = parts_.printer->PrinterNames();
  if (!choice.printers.empty()) choice.printer = choice.printers.front();
  choice.toFile = choice.printers.empty();
  choice.fileName = title + ".brf";
  if (!parts_.ui.ChooseEmbosser(choice)) return false;
  std::string text;
  try {
    text = EmbosserText(printList, EmbosserGeometry(parts_.settings), parts_.calendar,
                        parts_.translate);
  } catch (const std::bad_alloc&) {
    parts_.ui.ShowMessage(kOutOfMemory);
    return false;
  }
  if (!Send(choice, title, text)) return false;
  parts_.services.ShowStatus(kEmbossSent);
  return true;
}

bool Embosser::Send(const EmbosserChoice& choice, const std::string& title,
                    const std::string& text) {
  std::optional<std::string> failure;
  if (choice.toFile) {
    if (!parts_.files.ReplaceFile(choice.fileName, text)) {
      failure = "The file " + choice.fileName + " could not be written.";
    }
  } else if (!parts_.printer) {
    failure = "No printer is available.";
  } else {
    failure = parts_.printer->SendRaw(choice.printer, title, text);
  }
  if (!failure) return true;
  parts_.ui.ShowMessage(std::string(kEmbossFailed) + "\n" + *failure);
  return false;
}

}  // namespace kexa
