#pragma once

namespace kexa {

class CategoryList;
class ItemList;
class PayNameList;

// The reference lists an entry dialog reads and changes.
struct EntryLists {
  CategoryList& categories;
  PayNameList& payNames;
  ItemList& items;
};

}  // namespace kexa
