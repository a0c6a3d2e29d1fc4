#include "values/format_amount.h"

#include "values/amount_text.h"

namespace kexa {

namespace {

std::string WithThousands(std::string text) {
  std::size_t digitsBegin = text[0] == '-' ? 1 : 0;
  std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  for (std::size_t cut = point; cut > digitsBegin + 3; cut -= 3) text.insert(cut - 3, 1, ',');
  return text;
}

}  // namespace

std::string FormatAmount(double amount) { return WithThousands(AmountText(amount)); }

std::string FormatAmount(Money money) { return WithThousands(AmountText(money)); }

}  // namespace kexa
