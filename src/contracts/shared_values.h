#pragma once

#include <string>

#include "values/date_value.h"

namespace kexa {

// Values every account window shares for the run; none of them persists.
struct SharedValues {
  DateValue newTransactionDate;  // today once the settings are loaded; then each new date
  DateValue lastGoToDate;        // 0: the go-to-date command offers today
  std::string lastFindText;
};

}  // namespace kexa
