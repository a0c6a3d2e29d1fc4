#pragma once

#include <string>
#include <string_view>

#include "printing/check_template.h"

namespace kexa {

class FileSystem;
class Folders;
class Ui;
class UserFolders;

// The check templates: the built-ins, the user's ".kxc" files in the template folder,
// and the current template that check printing uses.
class CheckTemplates {
 public:
  CheckTemplates(FileSystem& files, Folders& folders, UserFolders& userFolders, Ui& ui);

  // The "templates" folder of the user data folder, made when missing; the empty text,
  // after a message, when it cannot be made.
  std::string TemplateFolder();
  // The file of a user template; empty when the template folder is unavailable.
  std::string CheckTemplatePath(std::string_view name);
  // False, with dest unchanged, for an unknown built-in or a file that cannot be read, is
  // short or has another version.
  bool LoadCheckTemplate(std::string_view name, CheckTemplate& dest);
  // Writes the template as the file of SavedTemplateName(name); false when it was not
  // written.
  bool SaveCheckTemplate(const CheckTemplate& layout, std::string_view name);
  // "Error saving check template." with the file the last save could not write and why.
  std::string SaveFailureMessage() const;

  CheckTemplate& Current() { return current_; }
  // Loads the current template by name; when that fails the default layout is current
  // and the name becomes the default's.
  void LoadCurrent(std::string& name);

 private:
  FileSystem& files_;
  Folders& folders_;
  UserFolders& userFolders_;
  Ui& ui_;
  CheckTemplate current_;
  std::string failedFile_;
};

}  // namespace kexa
