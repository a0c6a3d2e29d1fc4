#include "cli/cli_commands.h"

#include <array>

#include "cli/account_commands.h"
#include "cli/date_command.h"
#include "cli/document_commands.h"
#include "cli/number_commands.h"
#include "cli/settings_command.h"

namespace kexa {

namespace {

constexpr std::array kCommands{
    CliCommand{"words", "words AMOUNT                    the amount in words, as on a check",
               RunWordsCommand},
    CliCommand{"amount", "amount AMOUNT                   the amount with thousands separators",
               RunAmountCommand},
    CliCommand{"date", "date TEXT [--format F]          the date value of TEXT and the date again",
               RunDateCommand},
    CliCommand{"check", "check FILE.kxf                  an account's properties and record counts",
               RunCheckCommand},
    CliCommand{"resave", "resave IN.kxf OUT.kxf           read an account file and write it again",
               RunResaveCommand},
    CliCommand{"new",
               "new FILE [--start-balance N] [--min-balance N] [--account-number T]\n"
               "      [--institution T] [--comments T]      make a new account file",
               RunNewCommand},
    CliCommand{"info", "info FILE                       the account's properties and balances",
               RunInfoCommand},
    CliCommand{"register",
               "register FILE [--bank]          the register (or bank list) as the grid shows it",
               RunRegisterCommand},
    CliCommand{"add",
               "add FILE --amount A --payee P [--date D] [--item I] [--memo M]\n"
               "      [--category C] [--subcategory S] [--cleared]   add a transaction",
               RunAddCommand},
    CliCommand{"import",
               "import FILE qif|csv|ofx INPUT [--bank] [--account ID]\n"
               "      [--column N=ROLE] [--date-order ORDER] [--charges]\n"
               "      import into the register (or bank list); ofx takes the statement of\n"
               "      account ID, else the first with transactions; the other options say how\n"
               "      a bank's CSV file is read: a column's role, the date order (dmy, mdy or\n"
               "      ymd), amounts as charges",
               RunImportCommand},
    CliCommand{"export", "export FILE qif|csv OUTPUT      export the register", RunExportCommand},
    CliCommand{"summary", "summary FILE category|credit-debit [--include-uncleared]   a summary",
               RunSummaryCommand},
    CliCommand{"post-due",
               "post-due FILE [--through DATE]  post the recurring transactions due (by today)",
               RunPostDueCommand},
    CliCommand{"emboss",
               "emboss FILE [--bank] -o OUT.brf  the register (or bank list) as braille for an\n"
               "      embosser",
               RunEmbossCommand},
    CliCommand{"settings", "settings                        every setting as Name=value, in order",
               RunSettingsCommand},
};

int PrintHelp(CliContext& context) {
  context.out << "Usage: kexa-cli COMMAND [ARGUMENTS]\n\nCommands:\n";
  for (const CliCommand& command : kCommands) context.out << "  " << command.usage << '\n';
  context.out << "\nDates are read and written in the locale's short date format; the account\n"
                 "commands take --date-format F for another. Date formats F are written like\n"
                 "%m/%d/%y.\n"
                 "check prints one \"name: value\" line each: version (major.minor), starting\n"
                 "balance, minimum balance, account number, institution, comments, next import\n"
                 "(as stored), register records, bank records. Amounts are written with two\n"
                 "decimals.\n";
  return 0;
}

}  // namespace

std::span<const CliCommand> CliCommands() { return kCommands; }

int RunCli(CliContext& context, const std::vector<std::string>& words) {
  if (words.empty() || words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
    if (words.empty()) {
      PrintHelp(context);
      return 1;
    }
    return PrintHelp(context);
  }
  for (const CliCommand& command : kCommands) {
    if (command.name == words[0]) {
      return command.run(context, std::vector<std::string>(words.begin() + 1, words.end()));
    }
  }
  return CliFailure(context, "Unknown command " + words[0] + ". Try kexa-cli --help.");
}

}  // namespace kexa
