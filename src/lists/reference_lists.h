#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "contracts/folders.h"
#include "contracts/ui.h"
#include "contracts/user_folders.h"
#include "lists/category_list.h"
#include "lists/item_list.h"
#include "lists/pay_name_list.h"
#include "lists/profile_file.h"
#include "model/file_system.h"

namespace kexa {

// The three lists every account and dialog shares, with their files "category.ini",
// "paynames.ini" and "items.ini" in the user data folder. A list whose load failed is
// never saved, so a file that could not be read is never overwritten. Files are replaced
// whole, never rewritten in place.
class ReferenceLists {
 public:
  ReferenceLists(FileSystem& files, Folders& folders, UserFolders& userFolders, Ui& ui);

  CategoryList& Categories() { return categories_; }
  PayNameList& PayNames() { return payNames_; }
  ItemList& Items() { return items_; }

  // Each load empties its list and returns true on success; a missing file gives an
  // empty list. The first load of the categories copies the default "category.ini" of
  // the program folder when the user has none.
  bool LoadCategories();
  bool LoadPayNames();
  bool LoadItems();
  // Each save returns true on success or when its list was not loaded.
  bool SaveCategories();
  bool SavePayNames();
  bool SaveItems();

  // All three, whatever the others gave, with one message for each failure; true when
  // all three succeeded.
  bool LoadReferenceLists();
  bool SaveReferenceLists();

 private:
  using Step = bool (ReferenceLists::*)();
  struct StepWithMessage {
    Step step;
    const char* failure;
  };

  std::optional<std::string> ListPath(const char* fileName);
  std::optional<ProfileFile> ReadProfile(const std::string& path);
  void CopyDefaultCategories(const std::string& path);
  template <class List, class Read>
  bool Load(const std::optional<std::string>& path, List& list, bool& loaded, Read read);
  template <class Text>
  bool Save(const char* fileName, bool loaded, Text text);
  bool RunAll(std::initializer_list<StepWithMessage> steps);

  FileSystem& files_;
  Folders& folders_;
  UserFolders& userFolders_;
  Ui& ui_;
  CategoryList categories_;
  PayNameList payNames_;
  ItemList items_;
  bool categoriesLoaded_ = false;
  bool payNamesLoaded_ = false;
  bool itemsLoaded_ = false;
  // Which file the last step could not write, and why; empty when it wrote or read.
  std::string failedFile_;
};

}  // namespace kexa
