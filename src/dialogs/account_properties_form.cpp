#include "dialogs/account_properties_form.h"

#include <cmath>

#include "model/record_text.h"
#include "values/amount_text.h"
#include "values/c_numbers.h"
#include "values/calendar.h"
#include "values/cents.h"
#include "values/invalid_amount.h"
#include "values/utf8.h"

namespace kexa {

namespace {

std::string Safe(const std::string& text) {
  std::string out;
  AppendRecordSafe(out, text);
  return out;
}

std::string Trimmed(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  std::size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

}  // namespace

AccountPropertiesForm FormOfProperties(const AccountProperties& properties,
                                       const Calendar& calendar) {
  return AccountPropertiesForm{properties.accNum,
                               properties.comments,
                               properties.inst,
                               AmountText(properties.startBal),
                               AmountText(properties.minBal),
                               calendar.FormatDate(properties.nextImport)};
}

std::optional<Money> ReadBalanceField(const std::string& text) {
  std::string kept;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || c == '.' || c == '-') kept += c;
  }
  double value = LeadingNumber(kept);
  if (!IsAmountInRange(value)) return std::nullopt;
  if (value != 0.0 && std::fabs(value) < 0.01) return std::nullopt;
  return MoneyOf(value);
}

std::optional<FormProblem> ReadAccountProperties(const AccountPropertiesForm& form,
                                                 const Calendar& calendar,
                                                 AccountProperties& properties) {
  using F = AccountPropertiesForm;
  const struct {
    const std::string& text;
    std::size_t limit;
    F::Field field;
  } texts[] = {{form.accNum, kAccountNumberLimit, F::AccountNumber},
               {form.comments, kCommentsLimit, F::Comments},
               {form.inst, kInstitutionLimit, F::Institution}};
  for (const auto& t : texts) {
    if (Utf8Length(t.text) > t.limit) return FormProblem{t.field, TooLongMessage(t.limit)};
  }
  AccountProperties read = properties;
  read.accNum = Safe(form.accNum);
  read.comments = Safe(form.comments);
  read.inst = Safe(form.inst);
  auto start = ReadBalanceField(form.startBal);
  if (!start) return FormProblem{F::StartingBalance, std::string(kInvalidAmount)};
  auto minimum = ReadBalanceField(form.minBal);
  if (!minimum) return FormProblem{F::MinimumBalance, std::string(kInvalidAmount)};
  read.startBal = *start;
  read.minBal = *minimum;
  read.nextImport = calendar.ParseDate(Trimmed(form.nextImport));
  if (read.nextImport.IsNone()) return FormProblem{F::NextImport, "The date entered is invalid."};
  properties = read;
  return std::nullopt;
}

}  // namespace kexa
