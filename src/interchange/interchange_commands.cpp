#include "interchange/interchange_commands.h"

#include "contracts/command_id.h"
#include "document/ckx_doc.h"
#include "interchange/csv_commands.h"
#include "interchange/ofx_import.h"
#include "interchange/qif_commands.h"
#include "interchange/summary_commands.h"

namespace kexa {

bool IsInterchangeCommand(CommandId command) {
  switch (command) {
    case CommandId::ImportRegisterQif:
    case CommandId::ImportBankQif:
    case CommandId::ExportQif:
    case CommandId::ImportRegisterCsv:
    case CommandId::ImportBankCsv:
    case CommandId::ExportCsv:
    case CommandId::ImportRegisterOfx:
    case CommandId::ImportBankOfx:
    case CommandId::CategorySummary:
    case CommandId::CreditDebitSummary:
      return true;
    default:
      return false;
  }
}

bool InterchangeCommandEnabled(const CKXDoc& doc, CommandId command) {
  switch (command) {
    case CommandId::ImportBankQif:
    case CommandId::ImportBankCsv:
    case CommandId::ImportBankOfx:
    case CommandId::ExportQif:
    case CommandId::ExportCsv:
      return doc.Count(kRegisterList) > 0;
    default:
      return true;
  }
}

bool OnInterchangeCommand(CKXDoc& doc, CommandId command, PayNameList& payNames,
                          const OfxImportParts* ofx, const std::string& bankLayouts) {
  static const OfxImportParts kNoOfx;
  if (!InterchangeCommandEnabled(doc, command)) return true;
  switch (command) {
    case CommandId::ImportRegisterQif:
      ImportQif(doc, kRegisterList, payNames);
      return true;
    case CommandId::ImportBankQif:
      ImportQif(doc, kBankList, payNames);
      return true;
    case CommandId::ExportQif:
      ExportQif(doc);
      return true;
    case CommandId::ImportRegisterCsv:
      ImportCsv(doc, kRegisterList, payNames, bankLayouts);
      return true;
    case CommandId::ImportBankCsv:
      ImportCsv(doc, kBankList, payNames, bankLayouts);
      return true;
    case CommandId::ExportCsv:
      ExportCsv(doc);
      return true;
    case CommandId::ImportRegisterOfx:
      ImportOfx(doc, kRegisterList, payNames, ofx ? *ofx : kNoOfx);
      return true;
    case CommandId::ImportBankOfx:
      ImportOfx(doc, kBankList, payNames, ofx ? *ofx : kNoOfx);
      return true;
    case CommandId::CategorySummary:
      CategorySummary(doc);
      return true;
    case CommandId::CreditDebitSummary:
      CreditDebitSummary(doc);
      return true;
    default:
      return false;
  }
}

}  // namespace kexa
