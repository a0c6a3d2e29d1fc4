#include "cli/number_commands.h"

#include "values/amount_in_words.h"
#include "values/format_amount.h"
#include "values/invalid_amount.h"

namespace kexa {

namespace {

int PrintAmount(CliContext& context, const std::vector<std::string>& words,
                std::string (*write)(double)) {
  if (words.size() != 1) return CliFailure(context, "Give one amount.");
  auto amount = CliAmount(words[0]);
  if (!amount) return CliFailure(context, kInvalidAmount);
  std::string text = write(*amount);
  if (text.empty()) return CliFailure(context, kInvalidAmount);
  context.out << text << '\n';
  return 0;
}

}  // namespace

int RunWordsCommand(CliContext& context, const std::vector<std::string>& words) {
  return PrintAmount(context, words, AmountInWords);
}

int RunAmountCommand(CliContext& context, const std::vector<std::string>& words) {
  return PrintAmount(context, words, FormatAmount);
}

}  // namespace kexa
