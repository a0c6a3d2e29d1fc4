#include "operations/post_due.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "contracts/main_frame_post.h"
#include "contracts/settings.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "model/document_messages.h"
#include "model/split_folding.h"
#include "operations/expanded_splits.h"
#include "operations/post_occurrence.h"
#include "operations/posting_register.h"
#include "operations/recurrence_dates.h"
#include "speech/app_services.h"
#include "values/calendar.h"

namespace kexa {

namespace {

// A recurring transaction of the register and the day its next occurrence falls due.
struct Series {
  int position = 0;
  DateValue next;
  std::int64_t dueDay = 0;
};

std::optional<Series> SeriesAt(Transaction& t, int position) {
  const DateValue next = NextOccurrence(t);
  if (next.IsNone()) return std::nullopt;
  return Series{position, next, std::int64_t{next.Seconds()} - t.prePost * kSecondsPerDay};
}

// Posting as if, day by day from the date of the first recurring transaction through the
// last day, every recurring transaction from that one's position to the end of the
// register were looked at in register order (occurrences posted on the way included),
// and each one due posted. Only the days on which something falls due are visited.
class DuePosting {
 public:
  DuePosting(CKXDoc& doc, DateValue through)
      : doc_(doc),
        register_(doc.List(kRegisterList), doc.Context().settings.creditsBeforeDebits != 0),
        through_(through.Seconds()) {}

  // The number posted; first is the position of the first one posted, and track keeps
  // pointing at the same transaction.
  int Run(int& first, int& track) {
    track_ = track;
    const TransactionList& list = doc_.List(kRegisterList);
    auto head = std::find_if(list.begin(), list.end(),
                             [](const Transaction& t) { return t.recurType != 0; });
    if (head == list.end() || head->date.IsNone() || head->date.Seconds() > through_) return 0;
    start_ = static_cast<int>(head - list.begin());
    FindSeries();
    for (std::int64_t day = head->date.Seconds(); day <= through_; day += kSecondsPerDay) {
      const std::optional<std::int64_t> due = EarliestDue();
      if (!due) break;
      if (*due > day) day += (*due - day + kSecondsPerDay - 1) / kSecondsPerDay * kSecondsPerDay;
      if (day > through_ || !PostDueOn(day)) break;
    }
    Finish();
    first = first_;
    track = track_;
    return posted_;
  }

 private:
  void FindSeries() {
    for (int i = start_; i < register_.Count(); ++i) {
      Transaction& t = register_.At(i);
      if (t.recurType == 0) continue;
      if (std::optional<Series> series = SeriesAt(t, i)) series_.push_back(*series);
    }
  }

  std::optional<std::int64_t> EarliestDue() const {
    std::optional<std::int64_t> earliest;
    for (const Series& s : series_) {
      if (s.position >= start_ && (!earliest || s.dueDay < *earliest)) earliest = s.dueDay;
    }
    return earliest;
  }

  // The series at the lowest position from position on.
  std::vector<Series>::iterator SeriesFrom(int position) {
    auto found = series_.end();
    for (auto s = series_.begin(); s != series_.end(); ++s) {
      if (s->position >= position && (found == series_.end() || s->position < found->position)) {
        found = s;
      }
    }
    return found;
  }

  // One day's pass; false when the register filled up.
  bool PostDueOn(std::int64_t day) {
    int from = start_;
    for (auto s = SeriesFrom(from); s != series_.end(); s = SeriesFrom(from)) {
      from = s->position + 1;
      if (s->dueDay > day) continue;
      if (register_.Count() >= kListCapacity) {
        doc_.Context().ui.ShowMessage(kDocumentFull);
        return false;
      }
      Post(s);
    }
    return true;
  }

  // The source stops recurring; the occurrence carries the series on.
  void Post(std::vector<Series>::iterator s) {
    const Series source = *s;
    series_.erase(s);
    Transaction occurrence = MakeOccurrence(register_.At(source.position), source.next);
    occurrence.shown = 1;
    const int k = register_.Insert(std::move(occurrence));
    for (Series& other : series_) {
      if (other.position >= k) ++other.position;
    }
    if (first_ >= k) ++first_;
    if (track_ >= k) ++track_;
    if (first_ == -1) first_ = k;
    ++posted_;
    if (std::optional<Series> carried = SeriesAt(register_.At(k), k)) series_.push_back(*carried);
  }

  void Finish() {
    if (posted_ == 0) return;
    for (Transaction& t : doc_.List(kRegisterList)) t.shown = 0;
    register_.Commit();
    doc_.SetRestricted(true);
    doc_.SetModifiedFlag();
  }

  CKXDoc& doc_;
  PostingRegister register_;
  std::int64_t through_;
  int start_ = 0;
  std::vector<Series> series_;
  int posted_ = 0;
  int first_ = -1;
  int track_ = -1;
};

}  // namespace

int PostDue(CKXDoc& doc, bool announce, DateValue through, MainFramePost& frame) {
  int none = -1;
  return PostDue(doc, announce, through, frame, none);
}

int PostDue(CKXDoc& doc, bool announce, DateValue through, MainFramePost& frame, int& track) {
  const DocumentContext& context = doc.Context();
  if (through.IsNone()) through = context.calendar.Today();
  through = std::min(through, kLastValidDate);
  const bool folded = doc.SplitsExpanded() && FoldAll(doc.List(kRegisterList), track);
  // The first one posted, and the caller's transaction.
  std::array<int, 2> kept{-1, track};
  const int posted = DuePosting(doc, through).Run(kept[0], kept[1]);
  if (folded && !ExpandAll(doc, kept)) {
    doc.SetSplitsExpanded(false);
    context.ui.ShowMessage(kTooManyToExpand);
  }
  const int first = kept[0];
  track = kept[1];
  if (posted == 0) return 0;
  doc.RecomputeBalances(kRegisterList);
  if (announce) doc.Update(UpdateCode::Rebuild, Hint::At(kRegisterList, first));
  frame.PostRecurringPosted(posted);
  context.services.PlaySoundFile("recur.wav", true);
  return posted;
}

void PostDueWhenOpened(CKXDoc& doc, MainFramePost& frame, DateValue through) {
  doc.postDueOnOpen = [&frame, through](CKXDoc& opened) { PostDue(opened, false, through, frame); };
}

}  // namespace kexa
