#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "printing/check_template.h"

namespace kexa {

class FileCopier;
class FileSystem;
class Folders;
class Ui;
class UserFolders;

// A template the lists offer: a built-in, or one of the user's template files.
struct TemplateEntry {
  std::string name;
  bool user = false;

  bool operator==(const TemplateEntry&) const = default;
};

// The check templates: the built-ins, the user's ".kxc" files in the template folder,
// and the current template that check printing uses.
class CheckTemplates {
 public:
  CheckTemplates(FileSystem& files, Folders& folders, FileCopier& copier, UserFolders& userFolders,
                 Ui& ui);

  // The "templates" folder of the user data folder, made when missing; the empty text,
  // after a message, when it cannot be made.
  std::string TemplateFolder();
  // The file of a user template; empty when the template folder is unavailable.
  std::string CheckTemplatePath(std::string_view name);
  // Every template by name: the built-ins and a user template for each ".kxc" file of the
  // template folder (in any letter case, hidden files left out), named without the text
  // from its last "." on.
  std::vector<TemplateEntry> TemplateList();
  // True when something is at the file of the user template `name`.
  bool HasUserTemplate(std::string_view name);
  // False, with dest unchanged, for an unknown built-in or a file that cannot be read, is
  // short or has another version.
  bool LoadCheckTemplate(std::string_view name, CheckTemplate& dest);
  // Writes the template as the file of SavedTemplateName(name); false when it was not
  // written.
  bool SaveCheckTemplate(const CheckTemplate& layout, std::string_view name);
  // SaveCheckTemplate, and SaveFailureMessage when the template was not written; an
  // empty name is never written.
  bool SaveOrSayWhy(const CheckTemplate& layout, std::string_view name);
  // "Error saving check template." with the file the last save could not write and why.
  std::string SaveFailureMessage() const;
  // Removes the file of the user template `name`; false, said to the user, when it is still
  // there.
  bool DeleteCheckTemplate(std::string_view name);

  CheckTemplate& Current() { return current_; }
  // Loads the current template by name; when that fails the default layout is current
  // and the name becomes the default's.
  void LoadCurrent(std::string& name);

 private:
  FileSystem& files_;
  Folders& folders_;
  FileCopier& copier_;
  UserFolders& userFolders_;
  Ui& ui_;
  CheckTemplate current_;
  std::string failedFile_;
};

}  // namespace kexa
