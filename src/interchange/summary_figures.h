#pragma once

#include <string>

namespace kexa {

// The figures of one line of a summary, over the absolute amounts counted in it.
struct SummaryFigures {
  double total = 0.0;
  double lowest = 0.0;
  double highest = 0.0;
  int count = 0;

  void Add(double amount);
};

// "\r\n%12.2f total\r\n", the lowest, highest and average lines when more than one amount
// was counted, then "%12i item" or "items" and CR LF.
void AppendFigures(std::string& text, const SummaryFigures& figures);

}  // namespace kexa
