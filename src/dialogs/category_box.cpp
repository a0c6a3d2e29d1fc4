#include "dialogs/category_box.h"

#include "contracts/ui.h"
#include "lists/category_list.h"
#include "model/stored_text.h"
#include "values/case_fold.h"

namespace kexa {

CategoryBox::CategoryBox(CategoryList& categories, Ui& ui) : categories_(categories), ui_(ui) {
  box_.LimitText(kTextLimit);
  FillCategories(-1);
}

void CategoryBox::AttachSubcategoryBox() {
  subcategories_.LimitText(kTextLimit);
  hasSubcategoryBox_ = true;
  RefreshSubcategories(true, -1);
}

void CategoryBox::FillCategories(int select) {
  box_.Reset();
  for (int i = 0; i < categories_.CategoryCount(); ++i) box_.Add(categories_.CategoryName(i), i);
  if (select != -1) box_.Select(box_.FindData(select));
}

void CategoryBox::RefreshSubcategories(bool useSelection, int select) {
  if (!hasSubcategoryBox_) return;
  subcategories_.Reset();
  std::string text = box_.EditText();
  if (useSelection) text = box_.Selected() < 0 ? std::string() : box_.Items()[box_.Selected()].text;
  if (text.empty()) {
    subcategories_.Enable(SubcategoryBoxWanted());
    return;
  }
  int category = categories_.FindCategory(text);
  if (category != -1) {
    const auto& names = categories_.Subcategories(category);
    for (std::size_t i = 0; i < names.size(); ++i) {
      subcategories_.Add(names[i], static_cast<int>(i));
    }
    if (select != -1) subcategories_.Select(subcategories_.FindData(select));
  }
  subcategories_.Enable(true);
}

bool CategoryBox::SubcategoryBoxWanted() const {
  return !box_.EditText().empty() && !EqualIgnoringCase(box_.EditText(), kUnassignedSplit);
}

void CategoryBox::SetCategoryText(const std::string& text) {
  int found = text.empty() ? -1 : box_.FindExact(text);
  if (found != -1) {
    box_.Select(found);
  } else {
    box_.Select(-1);
    box_.SetEditText(text);
  }
  RefreshSubcategories(true, -1);
}

void CategoryBox::ClearCategory() {
  SetCategoryText({});
  subcategories_.Reset();
  subcategories_.Enable(false);
}

void CategoryBox::SetSubcategory(const std::string& text) {
  if (!hasSubcategoryBox_) return;
  int found = text.empty() ? -1 : subcategories_.FindExact(text);
  subcategories_.Select(found);
  if (found == -1) subcategories_.SetEditText(text);
}

void CategoryBox::CategorySelectionChanged() { RefreshSubcategories(true, -1); }

void CategoryBox::CategoryTextChanged() {
  if (box_.EditText().empty()) box_.Select(-1);
  RefreshSubcategories(false, -1);
}

void CategoryBox::CommitCategory() {
  std::string name = CleanCategoryName(StoredText(box_.EditText(), kTextLimit));
  if (name.empty()) return;
  int category = categories_.AddCategory(name);
  if (category == -1) return;
  int subcategory = CommitSubcategory();
  FillCategories(category);
  RefreshSubcategories(true, subcategory);
}

int CategoryBox::CommitSubcategory() {
  if (!hasSubcategoryBox_) return -1;
  std::string name = CleanCategoryName(StoredText(subcategories_.EditText(), kTextLimit));
  if (name.empty()) return -1;
  int category = TypedCategory();
  if (category == -1) return -1;
  int added = categories_.AddSubcategory(category, name);
  if (added != -1) RefreshSubcategories(false, added);
  return added;
}

int CategoryBox::TypedCategory() const {
  return categories_.FindCategory(CleanCategoryName(StoredText(box_.EditText(), kTextLimit)));
}

void RemoveListedEntry(ListControl& box, int position, int index) {
  if (position != -1) box.Delete(position);
  for (int i = 0; i < box.Count(); ++i) {
    if (box.Items()[i].data >= index) box.SetData(i, box.Items()[i].data - 1);
  }
  if (position != -1) box.Select(position < box.Count() ? position : box.Count() - 1);
}

namespace {

// Ctrl+D in a box: the selected part of the typed text goes, then the line of the text.
void RemoveTypedEntry(ListControl& box, const std::string& text, int index) {
  box.DeleteSelectedText();
  RemoveListedEntry(box, box.FindExact(text), index);
}

}  // namespace

void CategoryBox::DeleteCategory() {
  std::string text = box_.EditText();
  int category = categories_.FindCategory(text);
  if (category == -1) {
    ui_.Beep();
    return;
  }
  categories_.DeleteCategory(category);
  RemoveTypedEntry(box_, text, category);
  RefreshSubcategories(true, -1);
}

void CategoryBox::DeleteSubcategory() {
  if (!hasSubcategoryBox_) return;
  std::string text = subcategories_.EditText();
  int category = categories_.FindCategory(box_.EditText());
  int subcategory = category == -1 ? -1 : categories_.FindSubcategory(category, text);
  if (subcategory == -1) {
    ui_.Beep();
    return;
  }
  categories_.DeleteSubcategory(category, subcategory);
  RemoveTypedEntry(subcategories_, text, subcategory);
}

}  // namespace kexa
