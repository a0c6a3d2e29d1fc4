#include "values/amount_in_words.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "values/amount_text.h"

namespace kexa {

namespace {

constexpr std::array<std::string_view, 20> kOnes{
    "",         "One",     "Two",     "Three",     "Four",     "Five",    "Six",
    "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
    "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
constexpr std::array<std::string_view, 10> kTens{"",      "",      "Twenty",  "Thirty", "Forty",
                                                 "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
constexpr std::array<std::string_view, 8> kScale{
    "", "Thousand", "Million", "Billion", "Trillion", "Quadrillion", "Quintillion", "Sextillion"};

std::string GroupWords(int h) {
  std::string words;
  bool hundreds = h >= 100;
  if (hundreds) {
    words += kOnes[h / 100];
    words += " Hundred";
    h %= 100;
  }
  if (h >= 10 && h <= 19) {
    if (hundreds) words += ' ';
    words += kOnes[h];
    return words;
  }
  bool tens = h >= 20;
  if (tens) {
    if (hundreds) words += ' ';
    words += kTens[h / 10];
    h %= 10;
  }
  if (h != 0) {
    if (tens) {
      words += '-';
    } else if (hundreds) {
      words += ' ';
    }
    words += kOnes[h];
  }
  return words;
}

// Three-digit groups of a decimal digit text, group 0 first.
std::vector<int> DigitGroups(std::string_view digits) {
  std::vector<int> groups;
  for (std::size_t end = digits.size(); end > 0; end = end >= 3 ? end - 3 : 0) {
    std::size_t begin = end >= 3 ? end - 3 : 0;
    int value = 0;
    for (char c : digits.substr(begin, end - begin)) value = value * 10 + (c - '0');
    groups.push_back(value);
    if (begin == 0) break;
  }
  return groups;
}

}  // namespace

std::string WholeNumberInWords(std::string_view digits) {
  std::vector<int> groups = DigitGroups(digits);
  if (groups.size() > kScale.size()) return {};
  std::string words;
  for (std::size_t index = groups.size(); index-- > 0;) {
    if (groups[index] == 0) continue;
    if (!words.empty()) words += ' ';
    words += GroupWords(groups[index]);
    if (index != 0) {
      words += ' ';
      words += kScale[index];
    }
  }
  return words.empty() ? "zero" : words;
}

std::string AmountInWords(double amount) {
  if (!std::isfinite(amount)) return {};
  std::string figures = AmountText(std::fabs(amount));
  std::size_t point = figures.find('.');
  std::string words = WholeNumberInWords(std::string_view(figures).substr(0, point));
  if (words.empty()) return {};
  return words + " and " + figures.substr(point + 1) + "/100";
}

std::string AmountInWords(Money money) { return AmountInWords(AmountOf(money)); }

}  // namespace kexa
