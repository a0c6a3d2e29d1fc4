#pragma once

#include <optional>
#include <string_view>

namespace kexa {

// An amount as a bank's statement writes it: "1,234.50", "1.234,50", "1'234.50",
// "1 234,50", "$12.01", "+ $73.01", "- $12.01", "(12.50)", "12.50-", "12.50 CR",
// "12.50 DR". The last of a dot and a comma is the decimal mark, unless it is the only
// one and three digits follow it. None when the text is not such an amount.
std::optional<double> ReadBankAmount(std::string_view text);

}  // namespace kexa
