#pragma once

#include <string>

namespace kexa {

class CKXDoc;
class PayNameList;
struct OfxImportParts;
enum class CommandId : int;

// The import, export and summary commands of an account's menus.

// Whether the command is one of them.
bool IsInterchangeCommand(CommandId command);

// False while the command cannot act: the imports into the bank list, whose transactions
// are reconciled with the register's, and both exports need a register transaction;
// every other command is enabled.
bool InterchangeCommandEnabled(const CKXDoc& doc, CommandId command);

// Runs one of the commands, when it is enabled; false for a command that is not one of
// them. Imports offer their pay names to payNames; the OFX imports read with the parts
// (none: OFX import is not available); CSV imports remember a bank's layout in the file
// bankLayouts (see ImportCsv).
bool OnInterchangeCommand(CKXDoc& doc, CommandId command, PayNameList& payNames,
                          const OfxImportParts* ofx = nullptr, const std::string& bankLayouts = {});

}  // namespace kexa
