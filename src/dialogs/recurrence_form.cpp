#include "dialogs/recurrence_form.h"

#include <charconv>
#include <limits>
#include <utility>

#include "model/recurrence.h"
#include "values/white_space.h"

namespace kexa {

namespace {

using F = RecurrenceForm;

constexpr int kFirstMonthDay = 1;
constexpr int kLastMonthDay = 31;
constexpr int kLeastDaysApart = 5;

// A number field's text as a 16-bit integer: blanks around it allowed, nothing else.
std::optional<std::int16_t> ReadInteger(std::string_view text) {
  text = TrimWhiteSpace(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::string RangeMessage(int least, int most) {
  return "Please enter an integer between " + std::to_string(least) + " and " +
         std::to_string(most) + ".";
}

// Reads one number field; the range is checked when one is given.
std::optional<RecurrenceProblem> ReadNumber(const std::string& text, F::Field field,
                                            std::int16_t& value,
                                            std::optional<std::pair<int, int>> range = {}) {
  const std::optional<std::int16_t> read = ReadInteger(text);
  if (!read) return RecurrenceProblem{field, "Please enter an integer."};
  if (range && (*read < range->first || *read > range->second)) {
    return RecurrenceProblem{field, RangeMessage(range->first, range->second)};
  }
  value = *read;
  return std::nullopt;
}

bool IsMonthDay(int day) { return day >= kFirstMonthDay && day <= kLastMonthDay; }

// The two days of a semimonthly schedule, put in order.
std::optional<RecurrenceProblem> CheckSemimonthlyDays(RecurrenceDialogValues& values) {
  const std::string outOfRange = "Days must be in the range 1 through 31.";
  if (!IsMonthDay(values.firstDay)) return RecurrenceProblem{F::FirstDay, outOfRange};
  if (!IsMonthDay(values.secondDay)) return RecurrenceProblem{F::SecondDay, outOfRange};
  if (values.secondDay < values.firstDay) std::swap(values.firstDay, values.secondDay);
  if (values.secondDay - values.firstDay < kLeastDaysApart) {
    return RecurrenceProblem{F::FirstDay, "First and second days must be at least 5 days apart."};
  }
  return std::nullopt;
}

bool IsListed(int frequency) { return frequency >= kRecurOff && frequency <= kRecurEveryXDays; }

}  // namespace

RecurrenceEnabling EnablingFor(int frequency) {
  return RecurrenceEnabling{frequency != kRecurOff, frequency == kRecurSemimonthly,
                            frequency >= kRecurSemimonthly, frequency == kRecurEveryXDays};
}

RecurrenceForm FormOfRecurrence(const RecurrenceDialogValues& values) {
  return RecurrenceForm{IsListed(values.frequency) ? values.frequency : -1,
                        std::to_string(values.advanceDays),
                        std::to_string(values.firstDay),
                        std::to_string(values.secondDay),
                        values.weekendAction,
                        std::to_string(values.numberOfDays)};
}

std::optional<RecurrenceProblem> ReadRecurrence(const RecurrenceForm& form,
                                                RecurrenceDialogValues& values) {
  RecurrenceDialogValues read = values;
  if (auto problem =
          ReadNumber(form.advanceDays, F::AdvanceDays, read.advanceDays, {{0, kAdvanceDaysMost}})) {
    return problem;
  }
  if (auto problem = ReadNumber(form.firstDay, F::FirstDay, read.firstDay)) return problem;
  if (auto problem = ReadNumber(form.secondDay, F::SecondDay, read.secondDay)) return problem;
  read.weekendAction = form.weekendAction;
  if (auto problem = ReadNumber(form.numberOfDays, F::NumberOfDays, read.numberOfDays,
                                {{kNumberOfDaysLeast, kNumberOfDaysMost}})) {
    return problem;
  }
  read.frequency = IsListed(form.frequency) ? form.frequency : kRecurOff;
  if (read.frequency == kRecurSemimonthly) {
    if (auto problem = CheckSemimonthlyDays(read)) return problem;
  }
  values = read;
  return std::nullopt;
}

}  // namespace kexa
