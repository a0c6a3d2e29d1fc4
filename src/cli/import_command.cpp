#include <string>
#include <vector>

#include "app/command_id.h"
#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "cli/interchange_command.h"
#include "interchange/ofx_import.h"
#include "interchange/ofx_seen_ids.h"
#include "platform/ofx/libofx_reader.h"

namespace kexa {

int RunImportCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line =
      ParseAccountCommandLine(context, words, {"account"}, {"bank"}, 3,
                              "Give the account file, qif, csv or ofx, and the file to import.");
  if (!line) return 1;
  const bool bank = line->arguments.Flag("bank");
  std::optional<CommandId> command =
      InterchangeCommandFor(context, line->Word(1),
                            {bank ? CommandId::ImportBankQif : CommandId::ImportRegisterQif,
                             bank ? CommandId::ImportBankCsv : CommandId::ImportRegisterCsv,
                             bank ? CommandId::ImportBankOfx : CommandId::ImportRegisterOfx});
  if (!command) return 1;
  CliAccount account(context, line->calendar, context.settings);
  if (!account.LockForWriting(line->Word(0))) return 1;
  account.LoadReferenceLists();
  if (!account.Open(line->Word(0))) return 1;
  LibofxReader reader;
  OfxImportParts ofx{&reader, {}, line->arguments.Value("account").value_or(""), false};
  if (const std::string folder = account.UserDataFolder(); !folder.empty()) {
    ofx.seenIdsPath = folder + "/" + std::string(kOfxSeenIdsFile);
  }
  if (!RunInterchangeCommand(context, account, *command, line->Word(2), &ofx)) return 1;
  if (!account.Save()) return 1;
  return account.SaveListsAfterAccount();
}

}  // namespace kexa
