#include <string>
#include <vector>

#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "model/column_id.h"

namespace kexa {

int RunRegisterCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line = ParseAccountCommandLine(context, words, {}, {"bank"}, 1, "Give one account file.");
  if (!line) return 1;
  CliAccount account(context, line->calendar, context.settings);
  if (!account.Open(line->Word(0))) return 1;
  const ListKind list = line->arguments.Flag("bank") ? kBankList : kRegisterList;
  std::string heading;
  for (ColumnId column : context.settings.columnLayout.VisibleColumns()) {
    if (!heading.empty()) heading += '\t';
    heading += ColumnName(column);
  }
  context.out << heading << '\n';
  for (int index = 0; index < account.Doc().Count(list); ++index) {
    context.out << account.Doc().RowText(list, index) << '\n';
  }
  return 0;
}

}  // namespace kexa
