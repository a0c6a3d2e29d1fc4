// An amount's text read straight to cents must give what ParseAmount and ToCents gave,
// and be written back as "%.2f" wrote the number read (a negative zero as "0.00").
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "values/amount_text.h"
#include "values/parse_amount.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  double amount = 0.0;
  kexa::Money money;
  const bool read = kexa::ParseAmount(text, amount);
  if (kexa::ParseMoney(text, money) != read) std::abort();
  if (!read) return 0;
  if (money != kexa::MoneyOf(amount)) std::abort();
  if (!kexa::IsAmountInRange(amount)) return 0;
  const std::string written = kexa::AmountText(amount);
  if (kexa::AmountText(money) != (written == "-0.00" ? "0.00" : written)) std::abort();
  kexa::Money again;
  if (!kexa::ParseMoney(kexa::AmountText(money), again) || again != money) std::abort();
  return 0;
}
