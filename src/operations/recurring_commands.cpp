#include "operations/recurring_commands.h"

#include "contracts/settings.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "model/recurrence.h"
#include "operations/add_to_register.h"
#include "operations/post_due.h"
#include "operations/post_occurrence.h"
#include "operations/recurrence_dates.h"
#include "operations/register_selection.h"
#include "speech/app_services.h"
#include "values/calendar.h"

namespace kexa {

namespace {

bool UsesWeekendAction(int frequency) {
  return frequency >= kRecurSemimonthly && frequency <= kRecurEveryXDays;
}

RecurrenceDialogValues DialogValues(const Transaction& t, const Settings& settings) {
  RecurrenceDialogValues values;
  values.title = "Recurring Transaction for " + t.payee;
  values.frequency = t.recurType;
  values.advanceDays = t.recurType != kRecurOff ? t.prePost : settings.prePostDays;
  const bool semimonthly = t.recurType == kRecurSemimonthly;
  values.firstDay = semimonthly ? t.prefDay : std::int16_t{15};
  values.secondDay = semimonthly ? t.prefDay2 : std::int16_t{30};
  values.weekendAction = UsesWeekendAction(t.recurType) ? t.weekend : kWeekendNextWeekDay;
  values.numberOfDays = t.recurType == kRecurEveryXDays ? t.xDays : std::int16_t{21};
  return values;
}

void TakeValues(Transaction& t, const RecurrenceDialogValues& values) {
  t.SetRecurType(values.frequency);
  t.prePost = values.advanceDays;
  if (values.frequency == kRecurSemimonthly) {
    t.prefDay = values.firstDay;
    t.prefDay2 = values.secondDay;
  } else {
    t.prefDay = static_cast<std::int16_t>(CivilOfDate(t.date).day);
  }
  t.weekend = values.weekendAction;
  if (values.frequency == kRecurEveryXDays) {
    t.xDays = values.numberOfDays;
    t.actualDay = t.date;
  }
}

}  // namespace

void RecurringCommand(CKXDoc& doc, Settings& settings, MainFramePost& frame) {
  int index = CurrentRegisterTransaction(doc);
  if (index < 0) return doc.Context().ui.Beep();
  const std::optional<RecurrenceDialogValues> accepted =
      doc.Context().ui.ShowRecurrenceDialog(DialogValues(doc.At(index, kRegisterList), settings));
  if (!accepted) return;
  TakeValues(doc.At(index, kRegisterList), *accepted);
  settings.prePostDays = accepted->advanceDays;
  PostDue(doc, true, doc.Context().calendar.Today(), frame, index);
  doc.Update(UpdateCode::Changed, Hint::At(kRegisterList, index));
  doc.SetModifiedFlag();
}

void PostNextRecurrence(CKXDoc& doc) {
  if (!RegisterHasRoom(doc)) return;
  int index = CurrentRegisterTransaction(doc);
  if (index < 0) return;
  const DateValue next = NextOccurrence(doc.At(index, kRegisterList));
  if (next.IsNone()) return doc.Context().ui.Beep();
  const int k = doc.InsertWhole(MakeOccurrence(doc.At(index, kRegisterList), next));
  if (k <= index) ++index;
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Inserted, Hint::At(kRegisterList, k));
  doc.Update(UpdateCode::Changed, Hint::At(kRegisterList, index));
  doc.Update(UpdateCode::BalancesChanged, Hint::At(kRegisterList, 0));
  doc.Context().services.PlaySoundFile("recur.wav", false);
  doc.SetModifiedFlag();
}

void ProjectRecurring(CKXDoc& doc, MainFramePost& frame) {
  const std::optional<std::string> text =
      doc.Context().ui.ShowFindDateDialog(FindDateRequest{"", "Project Recurring Transactions"});
  if (!text) return;
  PostDue(doc, true, doc.Context().calendar.ParseDate(*text), frame);
}

}  // namespace kexa
