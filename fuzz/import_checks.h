#pragma once

#include <cstdint>
#include <string>

#include "model/transaction.h"
#include "values/calendar.h"
#include "values/clock.h"

// What the import fuzz targets share: a calendar that does not move and the checks.
namespace kexa::fuzz {

class FixedClock final : public Clock {
 public:
  std::int64_t UtcNow() const override { return 1704067200; }
  std::int64_t LocalBias() const override { return 0; }
};

inline const Calendar& FuzzCalendar() {
  static const FixedClock clock;
  static const Calendar calendar(clock, "%m/%d/%y");
  return calendar;
}

inline void Check(bool condition) {
  if (!condition) __builtin_trap();
}

inline bool IsSafe(const std::string& text) {
  return text.find_first_of("^\r\n") == std::string::npos;
}

// No text of the transaction or of its split lines holds "^", CR or LF.
inline void CheckSafe(const Transaction& t) {
  for (const std::string* value : {&t.payee, &t.item, &t.memo, &t.category, &t.subcategory}) {
    Check(IsSafe(*value));
  }
  if (!t.HasSplits()) return;
  for (const SplitItem& line : t.Splits()->items) {
    Check(IsSafe(line.memo) && IsSafe(line.category) && IsSafe(line.subcategory));
  }
}

// The texts an import stored come back from the file they were written to.
inline void CheckSameTexts(const Transaction& back, const Transaction& stored) {
  Check(back.payee == stored.payee && back.memo == stored.memo &&
        back.category == stored.category && back.subcategory == stored.subcategory);
}

}  // namespace kexa::fuzz
