#include "lists/reference_lists.h"

#include <new>

#include "lists/category_file.h"
#include "lists/numbered_keys.h"
#include "lists/pay_name_file.h"
#include "model/file_messages.h"
#include "model/file_text.h"

namespace kexa {

namespace {

constexpr const char* kCategoryFile = "category.ini";
constexpr const char* kPayNameFile = "paynames.ini";
constexpr const char* kItemFile = "items.ini";
constexpr std::string_view kItemsSection = "Items";

std::optional<ItemList> ReadItemFile(const ProfileFile& file) {
  return ItemList(NumberedValues(file, kItemsSection, kItemLimit));
}

}  // namespace

ReferenceLists::ReferenceLists(FileSystem& files, Folders& folders, UserFolders& userFolders,
                               Ui& ui)
    : files_(files), folders_(folders), userFolders_(userFolders), ui_(ui) {}

bool ReferenceLists::LoadCategories() {
  auto path = ListPath(kCategoryFile);
  if (path) CopyDefaultCategories(*path);
  return Load(path, categories_, categoriesLoaded_, ReadCategoryFile);
}

bool ReferenceLists::LoadPayNames() {
  return Load(ListPath(kPayNameFile), payNames_, payNamesLoaded_, ReadPayNameFile);
}

bool ReferenceLists::LoadItems() {
  return Load(ListPath(kItemFile), items_, itemsLoaded_, ReadItemFile);
}

bool ReferenceLists::SaveCategories() {
  return Save(kCategoryFile, categoriesLoaded_, [&](const std::string&) {
    return std::optional<std::string>(CategoryFileText(categories_));
  });
}

bool ReferenceLists::SavePayNames() {
  return Save(kPayNameFile, payNamesLoaded_, [&](const std::string&) {
    return std::optional<std::string>(PayNameFileText(payNames_));
  });
}

// Other sections of "items.ini" stay as they are, so a file that cannot be read is left
// alone.
bool ReferenceLists::SaveItems() {
  return Save(kItemFile, itemsLoaded_, [&](const std::string& path) {
    auto file = ReadProfile(path);
    if (!file) return std::optional<std::string>();
    file->ReplaceSection(kItemsSection, NumberedEntries(items_.Items()));
    return std::optional<std::string>(file->Text());
  });
}

bool ReferenceLists::LoadReferenceLists() {
  return RunAll({{&ReferenceLists::LoadCategories, "Error loading categories."},
                 {&ReferenceLists::LoadPayNames, "Error loading pay names."},
                 {&ReferenceLists::LoadItems, "Error loading items."}});
}

bool ReferenceLists::SaveReferenceLists() {
  return RunAll({{&ReferenceLists::SaveCategories, "Error writing categories."},
                 {&ReferenceLists::SavePayNames, "Error writing pay names."},
                 {&ReferenceLists::SaveItems, "Error writing items."}});
}

std::optional<std::string> ReferenceLists::ListPath(const char* fileName) {
  std::string folder = userFolders_.UserDataFolder();
  if (folder.empty()) return std::nullopt;
  return folder + "/" + fileName;
}

// Nothing at the path, or a folder, reads as an empty file; a file that cannot be read
// gives none.
std::optional<ProfileFile> ReferenceLists::ReadProfile(const std::string& path) {
  if (folders_.KindOf(path) != PathKind::File) return ProfileFile();
  auto bytes = files_.ReadFile(path);
  if (!bytes) return std::nullopt;
  return ProfileFile(DecodeFileText(std::move(*bytes)));
}

void ReferenceLists::CopyDefaultCategories(const std::string& path) {
  const std::string& programFolder = userFolders_.ProgramFolder();
  if (programFolder.empty() || folders_.KindOf(path) != PathKind::Missing) return;
  if (auto text = files_.ReadFile(programFolder + "/" + kCategoryFile)) {
    files_.ReplaceFile(path, *text);
  }
}

template <class List, class Read>
bool ReferenceLists::Load(const std::optional<std::string>& path, List& list, bool& loaded,
                          Read read) {
  list = List();
  loaded = false;
  try {
    auto file = path ? ReadProfile(*path) : std::nullopt;
    auto result = file ? read(*file) : std::nullopt;
    if (result) {
      list = std::move(*result);
      loaded = true;
    }
  } catch (const std::bad_alloc&) {
    ui_.ShowMessage(kOutOfMemory);
  }
  return loaded;
}

template <class Text>
bool ReferenceLists::Save(const char* fileName, bool loaded, Text text) {
  if (!loaded) return true;
  auto path = ListPath(fileName);
  if (!path) return false;
  try {
    auto content = text(*path);
    if (!content) return false;
    const WriteResult written = files_.ReplaceFile(*path, *content);
    if (!written) failedFile_ = FileAndReason(*path, written.reason);
    return written.ok;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool ReferenceLists::RunAll(std::initializer_list<StepWithMessage> steps) {
  bool allSucceeded = true;
  for (const StepWithMessage& step : steps) {
    failedFile_.clear();
    if ((this->*step.step)()) continue;
    ui_.ShowMessage(failedFile_.empty() ? std::string(step.failure)
                                        : std::string(step.failure) + "\n" + failedFile_);
    allSucceeded = false;
  }
  return allSucceeded;
}

}  // namespace kexa
