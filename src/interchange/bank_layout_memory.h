#pragma once

#include <string>

#include "interchange/bank_csv_layout.h"

namespace kexa {

class FileSystem;
class UserFolders;

// The bank CSV layouts the person accepted, by their header line (the separator and the
// column names), kept in "banklayouts.txt" of the user's data folder: a line each, the
// newest first, at most kRememberedLayouts. A path of no file keeps nothing.
class BankLayoutMemory {
 public:
  static constexpr std::size_t kRememberedLayouts = 100;

  BankLayoutMemory(FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}

  // The roles, date order and charges last accepted for a file of the same header; the
  // layout stays as it is when there were none (or the file does not read).
  void Recall(BankCsvLayout& layout) const;
  // False when the file could not be written.
  bool Remember(const BankCsvLayout& layout);

 private:
  FileSystem& files_;
  std::string path_;
};

// The data folder's "banklayouts.txt"; empty when there is no data folder.
std::string BankLayoutsPath(UserFolders& folders);

}  // namespace kexa
