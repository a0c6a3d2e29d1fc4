#include "model/text_file.h"

namespace kexa {

WriteResult WriteTextFile(FileSystem& files, const std::string& path, std::string_view text) {
  return files.ReplaceFile(path, text);
}

}  // namespace kexa
