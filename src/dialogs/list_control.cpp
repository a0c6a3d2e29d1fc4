#include "dialogs/list_control.h"

#include <algorithm>

#include "values/case_fold.h"

namespace kexa {

int ListControl::Add(std::string text, int data) {
  auto at = items_.end();
  if (sorted_) {
    at = std::upper_bound(items_.begin(), items_.end(), text,
                          [](const std::string& t, const ListItem& item) {
                            return CompareIgnoringCase(t, item.text) < 0;
                          });
  }
  int position = static_cast<int>(at - items_.begin());
  Insert(position, std::move(text), data);
  return position;
}

void ListControl::Insert(int position, std::string text, int data) {
  items_.insert(items_.begin() + position, ListItem{std::move(text), data});
  if (selected_ >= position) ++selected_;
}

void ListControl::Delete(int position) {
  items_.erase(items_.begin() + position);
  if (selected_ == position) {
    selected_ = -1;
  } else if (selected_ > position) {
    --selected_;
  }
}

void ListControl::Reset() {
  items_.clear();
  selected_ = -1;
  SetEditText({});
}

void ListControl::Select(int position) {
  selected_ = position >= 0 && position < Count() ? position : -1;
  SetEditText(selected_ < 0 ? std::string() : items_[selected_].text);
  selectionLength_ = editText_.size();
}

void ListControl::SetEditText(std::string text) {
  editText_ = std::move(text);
  selectionStart_ = 0;
  selectionLength_ = 0;
}

void ListControl::Typed(std::string text, int selected) {
  if (text != editText_) SetEditText(std::move(text));
  selected_ = selected >= 0 && selected < Count() ? selected : -1;
}

void ListControl::SetEditSelection(std::size_t start, std::size_t length) {
  selectionStart_ = std::min(start, editText_.size());
  selectionLength_ = std::min(length, editText_.size() - selectionStart_);
}

void ListControl::DeleteSelectedText() {
  editText_.erase(selectionStart_, selectionLength_);
  selectionLength_ = 0;
}

int ListControl::FindExact(const std::string& text) const {
  for (int i = 0; i < Count(); ++i) {
    if (EqualIgnoringCase(items_[i].text, text)) return i;
  }
  return -1;
}

int ListControl::FindData(int data) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[i].data == data) return i;
  }
  return -1;
}

}  // namespace kexa
