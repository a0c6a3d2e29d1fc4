#pragma once

#include <array>
#include <optional>
#include <string>

#include "dialogs/text_limit.h"
#include "model/account_properties.h"
#include "model/field_limits.h"

namespace kexa {

class Calendar;

// The texts of the account properties dialog's fields, in the order they are checked.
struct AccountPropertiesForm {
  enum Field { AccountNumber, Comments, Institution, StartingBalance, MinimumBalance, NextImport };

  std::string accNum;
  std::string comments;
  std::string inst;
  std::string startBal;
  std::string minBal;
  std::string nextImport;
};

// What the dialog found wrong with a field when OK was pressed.
struct FormProblem {
  AccountPropertiesForm::Field field;
  std::string message;
};

AccountPropertiesForm FormOfProperties(const AccountProperties& properties,
                                       const Calendar& calendar);

// Reads the form back in the dialog's order of checks: the properties, or the first
// problem. Texts keep "^", CR and LF out.
std::optional<FormProblem> ReadAccountProperties(const AccountPropertiesForm& form,
                                                 const Calendar& calendar,
                                                 AccountProperties& properties);

// A balance field's text as the dialog reads it: all but digits, "." and "-" removed.
// None when the value is not 0 and smaller than one cent.
std::optional<Money> ReadBalanceField(const std::string& text);

}  // namespace kexa
