#include "model/text_file.h"

namespace kexa {

std::string JoinedText(std::span<const std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (std::string_view piece : pieces) text += piece;
  return text;
}

WriteResult WriteTextFile(FileSystem& files, const std::string& path, std::string_view text) {
  return files.ReplaceFile(path, text);
}

WriteResult WriteTextFile(FileSystem& files, const std::string& path,
                          std::span<const std::string_view> pieces) {
  return files.ReplaceFileInPieces(path, pieces);
}

}  // namespace kexa
