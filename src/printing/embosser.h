#pragma once

#include <optional>
#include <string>

#include "contracts/ui.h"
#include "model/date_position.h"
#include "printing/embosser_text.h"

namespace kexa {

class AppServices;
class CKXDoc;
class FileSystem;
class RawPrinter;
struct Settings;

inline constexpr std::string_view kEmbossFailed = "Unable to send the register to the embosser.";
inline constexpr std::string_view kEmbossSent = "Register sent to the embosser.";

// What embossing works with. Without a printer only files are offered.
struct EmbosserParts {
  Ui& ui;
  AppServices& services;
  FileSystem& files;
  RawPrinter* printer;
  const Calendar& calendar;
  const Settings& settings;
  BrailleTranslate translate;
};

// The Emboss Register command: the embosser dialog, then the active grid's transactions
// as braille text sent raw to the chosen printer or written to the chosen file. A failure
// is reported with the system's reason; a text sent is told in the status bar.
class Embosser {
 public:
  explicit Embosser(EmbosserParts parts) : parts_(std::move(parts)) {}

  // The selection of the document's active grid, or the whole grid for a single row.
  void EmbossRegister(const CKXDoc& doc);
  // These transactions, the document named title, a file named fileName proposed; false
  // when nothing was sent.
  bool Emboss(const std::string& title, const TransactionList& printList,
              const std::string& fileName);

 private:
  // The text built and sent under the wait cursor; none when sent, else the message.
  std::optional<std::string> Deliver(const EmbosserChoice& choice, const std::string& title,
                                     const TransactionList& printList);
  // None when sent, else the system's reason.
  std::optional<std::string> Send(const EmbosserChoice& choice, const std::string& title,
                                  const std::string& text);

  EmbosserParts parts_;
};

}  // namespace kexa
