#include "cli/account_command_line.h"

#include <filesystem>
#include <system_error>

#include "values/date_format.h"

namespace kexa {

std::optional<AccountCommandLine> ParseAccountCommandLine(
    CliContext& context, const std::vector<std::string>& words, std::set<std::string> valueOptions,
    const std::set<std::string>& flags, std::size_t positional, std::string_view missing) {
  valueOptions.insert("date-format");
  std::string error;
  std::optional<CliArguments> arguments = CliArguments::Parse(words, valueOptions, flags, error);
  if (!arguments) {
    CliFailure(context, error);
    return std::nullopt;
  }
  if (arguments->Positional().size() != positional) {
    CliFailure(context, missing);
    return std::nullopt;
  }
  std::string format = arguments->Value("date-format").value_or(context.calendar.ShortDateFormat());
  if (!IsDateFormat(format)) {
    CliFailure(context, "The date format is invalid.");
    return std::nullopt;
  }
  return AccountCommandLine{std::move(*arguments), Calendar(context.clock, format)};
}

bool OutputBesideAccount(CliContext& context, const std::string& account,
                         const std::string& output) {
  std::error_code error;
  if (!std::filesystem::equivalent(account, output, error)) return true;
  CliFailure(context, "That would write over the account file itself.");
  return false;
}

}  // namespace kexa
