#pragma once

#include <string>
#include <string_view>

#include "contracts/environment.h"

namespace kexa {

// The user's home folder ($HOME), or the empty text.
std::string HomeFolder(const Environment& environment);

// $XDG_DATA_HOME, or ~/.local/share when it is not set to an absolute path; the empty
// text when neither is known.
std::string XdgDataHome(const Environment& environment);

// $XDG_CONFIG_HOME, or ~/.config when it is not set to an absolute path; the empty text
// when neither is known.
std::string XdgConfigHome(const Environment& environment);

// Where "user-dirs.dirs" lies: $XDG_CONFIG_HOME or ~/.config.
std::string UserDirsFile(const Environment& environment);

// The documents folder named by XDG_DOCUMENTS_DIR="$HOME/..." or ="/..." in the text of
// "user-dirs.dirs" (the last such line counts), else ~/Documents; the empty text when
// the home folder is not known and the text names none.
std::string XdgDocumentsFolder(std::string_view userDirsText, std::string_view home);

}  // namespace kexa
