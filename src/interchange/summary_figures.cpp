#include "interchange/summary_figures.h"

#include <algorithm>
#include <string_view>

#include "values/amount_text.h"

namespace kexa {

namespace {

constexpr std::size_t kFigureWidth = 12;

void AppendRightAligned(std::string& text, std::string_view figure) {
  if (figure.size() < kFigureWidth) text.append(kFigureWidth - figure.size(), ' ');
  text += figure;
}

void AppendAmountLine(std::string& text, const std::string& figure, std::string_view label) {
  AppendRightAligned(text, figure);
  text += label;
}

}  // namespace

void SummaryFigures::Add(Money amount) {
  if (count == 0) {
    lowest = highest = amount;
  } else {
    lowest = std::min(lowest, amount);
    highest = std::max(highest, amount);
  }
  total += amount;
  ++count;
}

void AppendFigures(std::string& text, const SummaryFigures& figures) {
  text += "\r\n";
  AppendAmountLine(text, AmountText(figures.total), " total\r\n");
  if (figures.count > 1) {
    AppendAmountLine(text, AmountText(figures.lowest), " lowest\r\n");
    AppendAmountLine(text, AmountText(figures.highest), " highest\r\n");
    AppendAmountLine(text, AmountText(AmountOf(figures.total) / figures.count), " average\r\n");
  }
  AppendRightAligned(text, std::to_string(figures.count));
  text += figures.count == 1 ? " item\r\n" : " items\r\n";
}

}  // namespace kexa
