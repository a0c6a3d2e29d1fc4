#pragma once

#include <string>
#include <vector>

#include "dialogs/entry_lists.h"
#include "dialogs/list_control.h"
#include "lists/category_list.h"
#include "lists/item_list.h"
#include "lists/pay_name_list.h"

namespace kexa {

// Reference lists for the entry dialogs: categories in file order (not sorted), three
// pay names and two items.
struct EntryListsFixture {
  EntryListsFixture() {
    for (const char* name : {"Rent", "Food", "Auto", "Bank"}) categories.AddCategory(name);
    categories.AddSubcategory(1, "Lunch");
    categories.AddSubcategory(1, "Dinner");
    categories.AddSubcategory(2, "Gas");
    payNames.StorePayName({-42.5_money, "Grocer", "Food", "Dinner"}, true);
    payNames.StorePayName({1200.0_money, "Employer", "Salary", ""}, true);
    payNames.StorePayName({-800.0_money, "Landlord", "Rent", ""}, true);
    items.StoreItem("ATM");
    items.StoreItem("Deposit");
  }

  EntryLists Lists() { return {categories, payNames, items}; }

  CategoryList categories;
  PayNameList payNames;
  ItemList items;
};

// The lines of a list as they are shown.
inline std::vector<std::string> TextsOf(const ListControl& list) {
  std::vector<std::string> texts;
  for (const ListItem& item : list.Items()) texts.push_back(item.text);
  return texts;
}

// What a list's lines carry, in display order.
inline std::vector<int> DataOf(const ListControl& list) {
  std::vector<int> data;
  for (const ListItem& item : list.Items()) data.push_back(item.data);
  return data;
}

}  // namespace kexa
