#include "cli/cli_context.h"

#include <charconv>
#include <cmath>

#include "values/cents.h"

namespace kexa {

int CliFailure(CliContext& context, std::string_view message) {
  context.err << message << '\n';
  return 1;
}

std::optional<double> CliAmount(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double value = 0.0;
  auto result =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
      !IsAmountInRange(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace kexa
