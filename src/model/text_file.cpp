#include "model/text_file.h"

#include "model/file_text.h"

namespace kexa {

FileBytes ReadTextFile(FileSystem& files, const std::string& path) {
  FileBytes read = files.ReadFileBytes(path, kFileReadLimit);
  if (read.bytes) read.bytes = DecodeFileLines(std::move(*read.bytes));
  return read;
}

WriteResult WriteTextFile(FileSystem& files, const std::string& path, std::string_view text) {
  return files.ReplaceFile(path, text);
}

}  // namespace kexa
