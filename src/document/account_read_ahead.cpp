#include "document/account_read_ahead.h"

#include <utility>

#include "model/file_result.h"

namespace kexa {

AccountReadAhead::AccountReadAhead(std::string path, FileSystem& files, const Calendar& calendar)
    : path_(std::move(path)) {
  if (path_.empty()) return;
  read_ = std::async(std::launch::async, [&files, &calendar, path = path_] {
    Read read{files.Stamp(path), std::make_unique<AccountFile>(calendar)};
    if (!read.file->Load(path, files).ok) read.file.reset();
    return read;
  });
}

AccountReadAhead::~AccountReadAhead() {
  if (read_.valid()) read_.wait();
}

std::unique_ptr<AccountFile> AccountReadAhead::Take(const std::string& path,
                                                    const std::optional<FileStamp>& stamp) {
  if (path != path_ || !read_.valid()) return nullptr;
  Read read = read_.get();
  if (!read.stamp || read.stamp != stamp) return nullptr;
  return std::move(read.file);
}

}  // namespace kexa
