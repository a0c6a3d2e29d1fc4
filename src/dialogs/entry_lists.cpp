#include "dialogs/entry_lists.h"

#include "lists/reference_lists.h"

namespace kexa {

EntryLists EntryListsOf(ReferenceLists& lists) {
  return EntryLists{lists.Categories(), lists.PayNames(), lists.Items()};
}

}  // namespace kexa
