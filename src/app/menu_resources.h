#pragma once

#include <string_view>
#include <vector>

#include "contracts/command_id.h"

namespace kexa {

// One entry of a menu: a command, a separator, a pop-up with entries of its own, or the
// place where the recent files are listed.
struct MenuEntry {
  enum class Kind { Command, Separator, Popup, RecentFiles };
  Kind kind = Kind::Command;
  CommandId command = CommandId::FileNew;
  std::string_view text;  // with "&" before the mnemonic and "\t" before the key
  std::vector<MenuEntry> entries;
  // A command whose check mark is a radio mark: one of a choice of several.
  bool radio = false;
};

// The menu bar while no account is open.
const std::vector<MenuEntry>& NoAccountMenu();
// The menu bar while an account window is active.
const std::vector<MenuEntry>& AccountMenu();
// The register view's context menu.
const std::vector<MenuEntry>& RegisterContextMenu();

}  // namespace kexa
