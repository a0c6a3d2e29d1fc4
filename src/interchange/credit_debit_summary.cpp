#include "interchange/credit_debit_summary.h"

#include <map>

#include "interchange/summary_figures.h"
#include "model/field_limits.h"
#include "values/amount_text.h"
#include "values/case_fold.h"
#include "values/utf8.h"

namespace kexa {

namespace {

struct PayeeLine {
  SummaryFigures figures;
  std::string name;  // as first met
};

// The credits or the debits, keyed by the folded names.
struct SummarySide {
  std::map<std::string, PayeeLine> payees;
  Money total;

  void Add(Money amount, std::string_view payee) {
    payee = Utf8Prefix(payee, kPayeeLimit);
    auto [line, isNew] = payees.try_emplace(FoldCase(payee));
    if (isNew) line->second.name = payee;
    line->second.figures.Add(amount);
    total += amount;
  }

  void AppendText(std::string& text, std::string_view heading, std::string_view none) const {
    text += payees.empty() ? none : heading;
    text += "\r\n\r\n";
    for (const auto& [key, line] : payees) {
      text += line.name;
      AppendFigures(text, line.figures);
      text += "\r\n";
    }
  }
};

}  // namespace

std::string CreditDebitSummaryText(std::span<const Transaction* const> rows,
                                   const SummaryOptions& options) {
  SummarySide credits;
  SummarySide debits;
  for (const Transaction* transaction : rows) {
    if (!CountsInSummary(*transaction, options) || transaction->payee.empty()) continue;
    SummarySide& side = transaction->amount.IsNegative() ? debits : credits;
    side.Add(Abs(transaction->amount), transaction->payee);
  }
  if (credits.payees.empty() && debits.payees.empty()) return {};
  std::string text;
  credits.AppendText(text, "Credits:", "No credits.");
  debits.AppendText(text, "Debits:", "No debits.");
  text += "Credit Total: " + AmountText(credits.total) +
          "\r\nDebit Total: " + AmountText(debits.total) + "\r\n";
  return text;
}

}  // namespace kexa
