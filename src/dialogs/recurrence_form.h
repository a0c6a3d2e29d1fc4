#pragma once

#include <optional>
#include <string>

#include "contracts/register_dialogs.h"

namespace kexa {

// The recurrence dialog's controls: the frequency line and weekend button chosen (-1 for
// none) and the texts of the four number fields.
struct RecurrenceForm {
  enum Field { AdvanceDays, FirstDay, SecondDay, NumberOfDays };

  int frequency = -1;
  std::string advanceDays;
  std::string firstDay;
  std::string secondDay;
  int weekendAction = -1;
  std::string numberOfDays;
};

struct RecurrenceProblem {
  RecurrenceForm::Field field;
  std::string message;
};

// The controls a frequency enables besides the frequency list.
struct RecurrenceEnabling {
  bool advanceDays = false;
  bool semimonthly = false;  // the Semimonthly box with both day fields
  bool weekendAction = false;
  bool numberOfDays = false;
};

inline constexpr int kAdvanceDaysMost = 90;
inline constexpr int kNumberOfDaysLeast = 3;
inline constexpr int kNumberOfDaysMost = 2000;

// For a frequency of the list (0 to 9).
RecurrenceEnabling EnablingFor(int frequency);

// The controls showing the values; a frequency outside the list selects no line.
RecurrenceForm FormOfRecurrence(const RecurrenceDialogValues& values);

// Reads the form back in the dialog's order of checks into the values, which keep their
// title and change only when nothing is wrong; else the first problem. With no frequency
// line chosen the transaction stops recurring.
std::optional<RecurrenceProblem> ReadRecurrence(const RecurrenceForm& form,
                                                RecurrenceDialogValues& values);

}  // namespace kexa
