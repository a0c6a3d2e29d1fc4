#include "lists/pay_name_list.h"

#include <algorithm>
#include <new>

#include "lists/list_index.h"
#include "values/case_fold.h"
#include "values/utf8.h"

namespace kexa {

namespace {

PayName FittedRecord(const PayName& record) {
  return PayName{record.amount, std::string(Utf8Prefix(record.name, kPayNameLimit)),
                 std::string(Utf8Prefix(record.category, kPayNameCategoryLimit)),
                 std::string(Utf8Prefix(record.subcategory, kPayNameCategoryLimit))};
}

}  // namespace

int PayNameList::StorePayName(const PayName& record, bool update) {
  try {
    PayName fitted = FittedRecord(record);
    auto place = std::lower_bound(names_.begin(), names_.end(), fitted.name,
                                  [](const PayName& known, const std::string& name) {
                                    return CompareIgnoringCase(known.name, name) < 0;
                                  });
    int index = static_cast<int>(place - names_.begin());
    if (place != names_.end() && EqualIgnoringCase(place->name, fitted.name)) {
      if (update) *place = std::move(fitted);
      return index;
    }
    names_.insert(place, std::move(fitted));
    return index;
  } catch (const std::bad_alloc&) {
    return -1;
  }
}

void PayNameList::DeletePayName(int index) { EraseAt(names_, index); }

}  // namespace kexa
