#include "interchange/bank_amount.h"

#include <cstdint>
#include <string>

#include "values/ascii_case.h"

namespace kexa {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, the no-break spaces of UTF-8 and currency signs around or inside an amount.
bool IsFiller(std::string_view text, std::size_t& i) {
  static constexpr std::string_view kFillers[] = {
      "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x82\xAC", "\xC2\xA3", " ", "\t", "$"};
  for (std::string_view filler : kFillers) {
    if (text.substr(i, filler.size()) == filler) {
      i += filler.size();
      return true;
    }
  }
  return false;
}

// word in lower case.
bool EndsWithWord(std::string_view& text, std::string_view word) {
  if (text.size() < word.size()) return false;
  std::string_view tail = text.substr(text.size() - word.size());
  if (AsciiLower(tail) != word) return false;
  text.remove_suffix(word.size());
  return true;
}

// The digits and marks of the amount, without signs and fillers; false on anything else.
bool Strip(std::string_view text, std::string& digits, bool& negative) {
  int signs = 0;
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (IsFiller(text, i)) continue;
    if (c == '-' || c == '+') {
      if (!digits.empty()) return false;
      negative = negative != (c == '-');
      ++signs;
    } else if (IsDigit(c) || c == '.' || c == ',' || c == '\'') {
      digits.push_back(c);
    } else {
      return false;
    }
    ++i;
  }
  return signs <= 1;
}

std::optional<double> Value(std::string_view digits) {
  std::size_t dot = digits.rfind('.');
  std::size_t comma = digits.rfind(',');
  std::size_t mark = std::string_view::npos;
  if (dot != std::string_view::npos && comma != std::string_view::npos) {
    mark = std::max(dot, comma);
  } else {
    std::size_t only = dot != std::string_view::npos ? dot : comma;
    char c = only != std::string_view::npos ? digits[only] : 0;
    bool once = only != std::string_view::npos && digits.find(c) == only;
    if (once && digits.size() - only - 1 != 3) mark = only;
  }
  std::int64_t units = 0;
  std::int64_t scale = 1;
  int count = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (!IsDigit(digits[i])) {
      bool asMark = mark != std::string_view::npos && digits[i] == digits[mark];
      if (i > mark || (asMark && i != mark)) return std::nullopt;
      continue;
    }
    if (++count > 15) return std::nullopt;
    units = units * 10 + (digits[i] - '0');
    if (mark != std::string_view::npos && i > mark) scale *= 10;
  }
  if (count == 0) return std::nullopt;
  return static_cast<double>(units) / static_cast<double>(scale);
}

}  // namespace

std::optional<double> ReadBankAmount(std::string_view text) {
  bool negative = false;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (EndsWithWord(text, "dr")) {
    negative = true;
  } else if (!EndsWithWord(text, "cr")) {
    if (!text.empty() && text.back() == '-') {
      negative = true;
      text.remove_suffix(1);
    }
  }
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.size() > 2 && text.front() == '(' && text.back() == ')') {
    negative = !negative;
    text = text.substr(1, text.size() - 2);
  }
  std::string digits;
  bool sign = false;
  if (!Strip(text, digits, sign)) return std::nullopt;
  std::optional<double> value = Value(digits);
  if (!value) return std::nullopt;
  return negative != sign ? -*value : *value;
}

}  // namespace kexa
