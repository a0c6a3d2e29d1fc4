#pragma once

#include <string>

#include "values/money.h"

namespace kexa {

// The figures of one line of a summary, over the absolute amounts counted in it.
struct SummaryFigures {
  Money total;
  Money lowest;
  Money highest;
  int count = 0;

  void Add(Money amount);
};

// "\r\n%12.2f total\r\n", the lowest, highest and average lines when more than one amount
// was counted, then "%12i item" or "items" and CR LF.
void AppendFigures(std::string& text, const SummaryFigures& figures);

}  // namespace kexa
