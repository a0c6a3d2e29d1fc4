#include "model/file_system.h"

#include "model/text_file.h"

namespace kexa {

WriteResult FileSystem::ReplaceFileInPieces(const std::string& path,
                                            std::span<const std::string_view> pieces) {
  return ReplaceFile(path, JoinedText(pieces));
}

}  // namespace kexa
