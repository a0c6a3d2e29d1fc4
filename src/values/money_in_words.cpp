#include "values/money_in_words.h"

#include <algorithm>
#include <cctype>

#include "values/amount_in_words.h"

namespace kexa {

namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string Lowercase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Counted(std::string_view digits, const char* one, const char* many) {
  const bool single = digits.find_first_not_of('0') == digits.size() - 1 && digits.back() == '1';
  return Lowercase(WholeNumberInWords(digits)) + " " + (single ? one : many);
}

}  // namespace

std::string MoneyInWords(std::string_view figures) {
  std::string_view rest = figures;
  std::string sign;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    sign = rest.front() == '-' ? "minus " : "plus ";
    rest.remove_prefix(1);
  }
  const std::size_t point = rest.find('.');
  if (point == std::string_view::npos) return std::string(figures);
  const std::string_view dollars = rest.substr(0, point);
  const std::string_view cents = rest.substr(point + 1);
  if (!AllDigits(dollars) || !AllDigits(cents) || cents.size() != 2) return std::string(figures);
  if (WholeNumberInWords(dollars).empty()) return std::string(figures);
  const bool noDollars = dollars.find_first_not_of('0') == std::string_view::npos;
  const bool noCents = cents == "00";
  std::string words;
  if (!noDollars || noCents) words = Counted(dollars, "dollar", "dollars");
  if (!noCents) {
    if (!words.empty()) words += " and ";
    words += Counted(cents, "cent", "cents");
  }
  return sign + words;
}

}  // namespace kexa
