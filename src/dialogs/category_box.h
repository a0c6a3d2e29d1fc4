#pragma once

#include <string>

#include "dialogs/list_control.h"

namespace kexa {

class CategoryList;
class Ui;

// "<Unassigned Split>": the category of a split that has none.
inline constexpr const char* kUnassignedSplit = "<Unassigned Split>";

// The category box of the entry dialogs with its subcategory box: the category box lists
// the categories sorted, each line carrying its category's index; the subcategory box
// lists the subcategories of the category selected or typed, each line carrying its
// index within that category. Additions and deletions reach the category list at once.
class CategoryBox {
 public:
  static constexpr std::size_t kTextLimit = 31;

  CategoryBox(CategoryList& categories, Ui& ui);

  ListControl& Box() { return box_; }
  ListControl& SubcategoryBox() { return subcategories_; }
  const ListControl& Box() const { return box_; }
  const ListControl& SubcategoryBox() const { return subcategories_; }
  bool HasSubcategoryBox() const { return hasSubcategoryBox_; }

  void AttachSubcategoryBox();
  // Rebuilds the list; selects the line carrying `select` unless it is -1.
  void FillCategories(int select);
  // Refills the subcategory box for the selected category (useSelection) or the typed one.
  void RefreshSubcategories(bool useSelection, int select);
  void SetCategoryText(const std::string& text);
  void ClearCategory();
  void SetSubcategory(const std::string& text);

  // The person chose a line or typed in the category field.
  void CategorySelectionChanged();
  void CategoryTextChanged();

  // Adds the typed category and subcategory to the list and shows them as stored.
  void CommitCategory();
  // The index of the typed subcategory within the typed category after adding it, or -1.
  int CommitSubcategory();
  // Ctrl+D in either box: the typed entry leaves the list; a beep when it is not there.
  void DeleteCategory();
  void DeleteSubcategory();

 private:
  int TypedCategory() const;
  bool SubcategoryBoxWanted() const;

  CategoryList& categories_;
  Ui& ui_;
  ListControl box_{true};
  ListControl subcategories_{true};
  bool hasSubcategoryBox_ = false;
};

// After the entry `index` left its list: removes its line at `position` (none for -1),
// lowers by one the data of the lines at or above `index`, and selects the line now in
// that position, or the last one.
void RemoveListedEntry(ListControl& box, int position, int index);

}  // namespace kexa
