#pragma once

#include <string>

namespace kexa {

// The Select Folder dialog: the folder last used, the folder browser's prompt, the label
// of the folder field and the caption. OK accepts an existing folder only.
struct SelectFolderRequest {
  std::string title;
  std::string label;
  std::string browsePrompt;
  std::string folder;
};

// How the Replace File dialog was closed.
enum class ReplaceFileAnswer { Yes, YesToAll, No, Cancel };

}  // namespace kexa
