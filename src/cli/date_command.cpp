#include "cli/date_command.h"

#include "cli/cli_arguments.h"
#include "values/date_format.h"

namespace kexa {

int RunDateCommand(CliContext& context, const std::vector<std::string>& words) {
  std::string error;
  auto arguments = CliArguments::Parse(words, {"format"}, {}, error);
  if (!arguments) return CliFailure(context, error);
  if (arguments->Positional().size() != 1) return CliFailure(context, "Give one date.");
  std::string format = arguments->Value("format").value_or(context.calendar.ShortDateFormat());
  if (!IsDateFormat(format)) return CliFailure(context, "The date format is invalid.");
  DateValue value = context.calendar.ParseDate(arguments->Positional()[0], format);
  if (value.IsNone()) return CliFailure(context, "The date entered is invalid.");
  context.out << value.Seconds() << '\n' << context.calendar.FormatDate(value, format) << '\n';
  return 0;
}

}  // namespace kexa
