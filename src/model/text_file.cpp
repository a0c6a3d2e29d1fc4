#include "model/text_file.h"

#include "model/file_text.h"

namespace kexa {

std::optional<std::string> ReadTextFile(FileSystem& files, const std::string& path) {
  std::optional<std::string> bytes = files.ReadFile(path);
  if (!bytes) return std::nullopt;
  return DecodeFileText(std::move(*bytes));
}

WriteResult WriteTextFile(FileSystem& files, const std::string& path, std::string_view text) {
  return files.ReplaceFile(path, text);
}

}  // namespace kexa
