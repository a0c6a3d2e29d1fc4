#pragma once

namespace kexa {

class CategoryList;
class ItemList;
class PayNameList;
class ReferenceLists;

// The reference lists an entry dialog reads and changes.
struct EntryLists {
  CategoryList& categories;
  PayNameList& payNames;
  ItemList& items;
};

EntryLists EntryListsOf(ReferenceLists& lists);

}  // namespace kexa
