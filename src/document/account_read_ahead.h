#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "model/account_file.h"
#include "model/file_system.h"

namespace kexa {

class Calendar;

// An account file read on a thread of its own while the program starts. The document's
// open takes what was read when it opens the same path and the file has not changed
// since; any other open, and a read that failed, read the file as they always do.
class AccountReadAhead {
 public:
  // Starts reading path with files and calendar, which outlive this object. An empty
  // path reads nothing.
  AccountReadAhead(std::string path, FileSystem& files, const Calendar& calendar);
  AccountReadAhead(const AccountReadAhead&) = delete;
  AccountReadAhead& operator=(const AccountReadAhead&) = delete;
  // Waits for the read to end.
  ~AccountReadAhead();

  // The file read, once: when it is of path, it was read whole, and the file's stamp is
  // still the one taken before it was read. Waits for the read to end.
  std::unique_ptr<AccountFile> Take(const std::string& path, const std::optional<FileStamp>& stamp);

 private:
  struct Read {
    std::optional<FileStamp> stamp;     // taken before the file was read
    std::unique_ptr<AccountFile> file;  // none when it could not be read
  };

  std::string path_;
  std::future<Read> read_;
};

}  // namespace kexa
