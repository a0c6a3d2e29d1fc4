#include "document/damaged_account.h"

#include "contracts/ui.h"
#include "model/file_messages.h"
#include "model/file_system.h"

namespace kexa {

namespace {

constexpr int kCopyNames = 100;

// The first name for the copy at which nothing can be read.
std::string FreeCopyName(FileSystem& files, const std::string& path) {
  const std::string base = path + ".damaged";
  for (int n = 1; n < kCopyNames; ++n) {
    std::string name = n == 1 ? base : base + "." + std::to_string(n - 1);
    if (files.ReadFileBytes(name, 0).failure == ReadFailure::Unreadable) return name;
  }
  return base;
}

}  // namespace

std::string UnreadRecordsMessage(int count) {
  return std::to_string(count) + " records of this account could not be read.";
}

bool KeepDamagedOriginal(FileSystem& files, Ui& ui, const std::string& path) {
  FileBytes original = files.ReadFileBytes(path, kFileReadLimit);
  if (!original.bytes) return true;  // nothing left at the path to keep
  const std::string copy = FreeCopyName(files, path);
  const std::string question =
      "Some records of this account could not be read when it was opened; saving writes "
      "the account without them.\nThe file as it was is kept as " +
      copy + ".\n\nSave the account?";
  if (ui.Ask(question, MessageButtons::YesNo) != MessageAnswer::Yes) return false;
  if (files.ReplaceFile(copy, *original.bytes)) return true;
  ui.ShowMessage(std::string(kUnableToSaveFile) + "\n" + copy);
  return false;
}

}  // namespace kexa
