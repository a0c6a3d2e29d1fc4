#pragma once

#include "contracts/register_view_commands.h"

namespace kexa {

class CKXDoc;
class DocumentList;
class MainFramePost;
enum class CommandId : int;
struct Settings;
struct SharedValues;

// What the commands of an account work with besides the account itself: the values all
// accounts share, the settings the recurrence dialog changes, the main frame the posted
// counts go to, and the other open accounts for a transfer.
struct RegisterCommandParts {
  SharedValues& shared;
  Settings& settings;
  MainFramePost& frame;
  const DocumentList& documents;
};

// The commands of the Transaction, Edit, Restrict and Find menus on one account, and the
// view's editing and duplicating, which open the transaction dialog.
class RegisterCommands final : public RegisterViewCommands {
 public:
  RegisterCommands(CKXDoc& doc, RegisterCommandParts parts) : doc_(doc), parts_(parts) {}

  static bool Handles(CommandId command);
  bool IsEnabled(CommandId command);
  // Runs a command it handles, when it is enabled; false for the others.
  bool Run(CommandId command);

  void EditTransaction(int index, ColumnId column) override;
  void DuplicateTransaction(int index, ColumnId column) override;

 private:
  bool RunTransactionCommand(CommandId command);
  bool RunRestriction(CommandId command);
  bool RunSearch(CommandId command);
  void EditCurrent();

  CKXDoc& doc_;
  RegisterCommandParts parts_;
};

}  // namespace kexa
