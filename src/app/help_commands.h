#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/program_version.h"

namespace kexa {

class AppServices;
class AppShell;
class FileCopier;
class Ui;

struct HelpParts {
  AppServices& services;
  Ui& ui;
  AppShell& shell;
  FileCopier& files;  // removes an update that was fetched but not applied
  std::string programFolder;
  std::optional<ProgramVersionNumbers> version;
};

// The About box and the update check of the Help menu, and the message of the first
// start after an update.
class HelpCommands {
 public:
  explicit HelpCommands(HelpParts parts) : parts_(std::move(parts)) {}

  void About();
  void CheckForUpdates();
  void FinishUpdate();

 private:
  HelpParts parts_;
};

}  // namespace kexa
