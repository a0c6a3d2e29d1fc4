#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/file_system.h"

namespace kexa {

// The one way every file of the user is saved. The text goes to a temporary file beside
// the file (".NAME.kexa-XXXXXX", locked while it is written), is flushed to disk and
// renamed over the file, and the folder is flushed: a kill at any moment leaves the old
// file or the new one, never a mix.
// - A symbolic link is followed to its final target, which is written; the link stays.
// - Other names of the file in the same folder (hard links) are moved to the new file
//   too; names in other folders cannot be found and keep the old content.
// - A file or folder without write permission is refused, even for the administrator.
// - The old file's owner (as far as the system allows) and permissions are kept; a new
//   file is readable by its owner only.
// - Temporary files of earlier saves of the file that were cut off are removed.
WriteResult SafeReplace(const std::string& path, std::string_view text);
// The same with the text in pieces that follow one another, written in one go.
WriteResult SafeReplace(const std::string& path, std::span<const std::string_view> pieces);

// Whether a name in a folder is one of the temporary files of a save of the named file.
bool IsTemporaryOf(std::string_view entry, std::string_view name);

}  // namespace kexa
