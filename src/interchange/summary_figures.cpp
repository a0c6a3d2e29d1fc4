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

void AppendAmountLine(std::string& text, double amount, std::string_view label) {
  AppendRightAligned(text, AmountText(amount));
  text += label;
}

}  // namespace

void SummaryFigures::Add(double amount) {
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
  AppendAmountLine(text, figures.total, " total\r\n");
  if (figures.count > 1) {
    AppendAmountLine(text, figures.lowest, " lowest\r\n");
    AppendAmountLine(text, figures.highest, " highest\r\n");
    AppendAmountLine(text, figures.total / figures.count, " average\r\n");
  }
  AppendRightAligned(text, std::to_string(figures.count));
  text += figures.count == 1 ? " item\r\n" : " items\r\n";
}

}  // namespace kexa
