#include "printing/check_templates.h"

#include <algorithm>

#include "contracts/file_copier.h"
#include "contracts/folders.h"
#include "contracts/ui.h"
#include "contracts/user_folders.h"
#include "model/file_messages.h"
#include "model/file_system.h"
#include "printing/check_template_names.h"

namespace kexa {

CheckTemplates::CheckTemplates(FileSystem& files, Folders& folders, FileCopier& copier,
                               UserFolders& userFolders, Ui& ui)
    : files_(files),
      folders_(folders),
      copier_(copier),
      userFolders_(userFolders),
      ui_(ui),
      current_(DefaultCheckTemplate()) {}

std::string CheckTemplates::TemplateFolder() {
  const std::string data = userFolders_.UserDataFolder();
  const std::string folder = data + "/templates";
  const PathKind kind = data.empty() ? PathKind::Other : folders_.KindOf(folder);
  if (kind == PathKind::Folder) return folder;
  if (kind == PathKind::Missing && folders_.CreateFolder(folder)) return folder;
  ui_.ShowMessage("Error creating check template folder.");
  return {};
}

std::string CheckTemplates::CheckTemplatePath(std::string_view name) {
  const std::string folder = TemplateFolder();
  if (folder.empty()) return {};
  return folder + "/" + std::string(name) + ".kxc";
}

std::vector<TemplateEntry> CheckTemplates::TemplateList() {
  std::vector<TemplateEntry> list;
  for (std::string_view builtIn : kBuiltInTemplateNames) list.push_back({std::string(builtIn)});
  if (const std::string folder = TemplateFolder(); !folder.empty()) {
    for (const std::string& file : copier_.FilesMatching(folder, "kxc")) {
      if (file.front() != '.') list.push_back({file.substr(0, file.rfind('.')), true});
    }
  }
  std::sort(list.begin(), list.end(),
            [](const TemplateEntry& a, const TemplateEntry& b) { return a.name < b.name; });
  return list;
}

bool CheckTemplates::HasUserTemplate(std::string_view name) {
  const std::string path = CheckTemplatePath(name);
  return !path.empty() && folders_.KindOf(path) != PathKind::Missing;
}

bool CheckTemplates::LoadCheckTemplate(std::string_view name, CheckTemplate& dest) {
  std::optional<CheckTemplate> loaded;
  if (IsBuiltInTemplateName(name)) {
    loaded = BuiltInCheckTemplate(name);
  } else if (const std::string path = CheckTemplatePath(name); !path.empty()) {
    if (const std::optional<std::string> bytes = files_.ReadFile(path)) {
      loaded = ReadCheckTemplate(*bytes);
    }
  }
  if (!loaded) return false;
  dest = *loaded;
  return true;
}

bool CheckTemplates::SaveCheckTemplate(const CheckTemplate& layout, std::string_view name) {
  failedFile_.clear();
  const std::string path = CheckTemplatePath(SavedTemplateName(name));
  if (path.empty()) return false;
  const WriteResult written = files_.ReplaceFile(path, WriteCheckTemplate(layout));
  if (!written) failedFile_ = FileAndReason(path, written.reason);
  return written.ok;
}

bool CheckTemplates::SaveOrSayWhy(const CheckTemplate& layout, std::string_view name) {
  if (name.empty()) {
    failedFile_.clear();
  } else if (SaveCheckTemplate(layout, name)) {
    return true;
  }
  ui_.ShowMessage(SaveFailureMessage());
  return false;
}

std::string CheckTemplates::SaveFailureMessage() const {
  const std::string message = "Error saving check template.";
  return failedFile_.empty() ? message : message + "\n" + failedFile_;
}

bool CheckTemplates::DeleteCheckTemplate(std::string_view name) {
  const std::string path = CheckTemplatePath(name);
  if (path.empty()) return false;
  if (copier_.RemoveFile(path)) return true;
  ui_.ShowMessage("Error deleting check template.");
  return false;
}

void CheckTemplates::LoadCurrent(std::string& name) {
  if (LoadCheckTemplate(name, current_)) return;
  current_ = DefaultCheckTemplate();
  name = std::string(kDefaultTemplateName);
}

}  // namespace kexa
