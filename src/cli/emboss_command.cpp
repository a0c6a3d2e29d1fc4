#include <algorithm>
#include <string>
#include <vector>

#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "platform/braille/louis_braille_translator.h"
#include "printing/embosser.h"

namespace kexa {

int RunEmbossCommand(CliContext& context, const std::vector<std::string>& words) {
  std::vector<std::string> spelled = words;
  std::replace(spelled.begin(), spelled.end(), std::string("-o"), std::string("--output"));
  auto line =
      ParseAccountCommandLine(context, spelled, {"output"}, {"bank"}, 1, "Give one account file.");
  if (!line) return 1;
  const std::optional<std::string> output = line->arguments.Value("output");
  if (!output) return CliFailure(context, "Give the braille file to write with -o FILE.brf.");
  if (!OutputBesideAccount(context, line->Word(0), *output)) return 1;
  auto braille = LouisBrailleTranslator::Create(context.settings.brailleTables);
  if (!braille) return CliFailure(context, "Unable to initialize Dotwise module.");
  CliAccount account(context, line->calendar, context.settings);
  if (!account.Open(line->Word(0))) return 1;
  account.Ui().ChooseFile(*output);
  Embosser embosser(EmbosserParts{
      account.Ui(), account.Services(), context.files, nullptr, line->calendar, context.settings,
      [&braille](std::string_view text) { return braille->Translate(text).value_or(""); }});
  const ListKind list = line->arguments.Flag("bank") ? kBankList : kRegisterList;
  return embosser.Emboss(account.Doc().Title(), account.Doc().List(list), *output) ? 0 : 1;
}

}  // namespace kexa
