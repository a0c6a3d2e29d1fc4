#pragma once

namespace kexa {

class CKXDoc;
enum class CommandId : int;

// Whether a command of the register's menus can act on the account as its view stands:
// what the front ends ask before they offer the command. Without a view none can.
bool RegisterCommandEnabled(CKXDoc& doc, CommandId command);

}  // namespace kexa
