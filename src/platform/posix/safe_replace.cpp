#include "platform/posix/safe_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <random>
#include <vector>

#include "platform/posix/file_paths.h"

namespace kexa {

namespace {

constexpr std::string_view kTemporaryMark = ".kexa-";
constexpr std::size_t kRandomLength = 6;
constexpr mode_t kNewFileMode = 0600;

std::string TemporaryPrefix(std::string_view name) {
  return "." + std::string(name) + std::string(kTemporaryMark);
}

WriteResult Refused(int error) { return WriteResult::Refused(SystemReason(error)); }

// The bytes are written in steps of about this size, the disk starting on each step while
// the next is copied: the flush at the end then has less left to wait for.
constexpr std::size_t kWriteStep = std::size_t{1} << 20;

// The next step of what is left: up to kWriteStep bytes, the last piece cut to fit.
std::vector<iovec> StepOf(const iovec* next, const iovec* end) {
  std::vector<iovec> step;
  std::size_t size = 0;
  for (; next != end && size < kWriteStep && step.size() < std::size_t{IOV_MAX}; ++next) {
    step.push_back({next->iov_base, std::min(next->iov_len, kWriteStep - size)});
    size += step.back().iov_len;
  }
  return step;
}

// Moves next past the bytes written.
void Advance(iovec*& next, std::size_t written) {
  while (written > 0) {
    const std::size_t taken = std::min(written, next->iov_len);
    next->iov_base = static_cast<char*>(next->iov_base) + taken;
    next->iov_len -= taken;
    written -= taken;
    if (next->iov_len == 0) ++next;
  }
}

bool WriteAll(int fd, std::span<const std::string_view> pieces) {
  std::vector<iovec> rest;
  rest.reserve(pieces.size());
  for (std::string_view piece : pieces) {
    if (!piece.empty()) rest.push_back({const_cast<char*>(piece.data()), piece.size()});
  }
  iovec* next = rest.data();
  iovec* const end = next + rest.size();
  off_t done = 0;
  while (next != end) {
    const std::vector<iovec> step = StepOf(next, end);
    ssize_t written = ::writev(fd, step.data(), static_cast<int>(step.size()));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    // Only a start: the flush that follows is what tells whether the bytes are on disk.
    ::sync_file_range(fd, done, written, SYNC_FILE_RANGE_WRITE);
    done += written;
    Advance(next, static_cast<std::size_t>(written));
  }
  return true;
}

// Why a file or folder may not be written: no write permission in its mode at all, or
// none for this user.
std::optional<WriteResult> WriteRefusal(const std::string& path, const struct stat& info) {
  if ((info.st_mode & 0222) == 0) return Refused(EACCES);
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return Refused(errno);
  return std::nullopt;
}

std::optional<WriteResult> FolderRefusal(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return Refused(errno);
  return WriteRefusal(folder, info);
}

void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Calls visit(folder descriptor, entry name) for every entry of the folder.
template <class Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) return;
  while (const dirent* entry = ::readdir(entries)) visit(::dirfd(entries), entry->d_name);
  ::closedir(entries);
}

// A temporary file nobody holds is what a save that was cut off left behind.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
  ForEachEntry(folder, [&](int dir, const char* entry) {
    if (!IsTemporaryOf(entry, name)) return;
    int fd = ::openat(dir, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(dir, entry, 0);
    }
    ::close(fd);
  });
}

// The other names of a file in its folder.
std::vector<std::string> OtherNames(const std::string& folder, const std::string& name,
                                    const struct stat& file) {
  std::vector<std::string> names;
  ForEachEntry(folder, [&](int dir, const char* entry) {
    struct stat info {};
    if (name != entry && ::fstatat(dir, entry, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        info.st_dev == file.st_dev && info.st_ino == file.st_ino) {
      names.emplace_back(entry);
    }
  });
  return names;
}

std::string RandomText() {
  static constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < kRandomLength; ++i) text += kLetters[pick(random)];
  return text;
}

// Points one more name at the saved file, in one rename.
void Relink(const std::string& saved, const std::string& folder, const std::string& name) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string link = folder + "/" + TemporaryPrefix(name) + RandomText();
    if (::link(saved.c_str(), link.c_str()) == 0) {
      if (::rename(link.c_str(), (folder + "/" + name).c_str()) != 0) ::unlink(link.c_str());
      return;
    }
    if (errno != EEXIST) return;
  }
}

// The temporary file being written, locked so that no other save takes it for stale;
// removed unless it was renamed.
class Temporary {
 public:
  Temporary(const std::string& folder, const std::string& name)
      : path_(folder + "/" + TemporaryPrefix(name) + std::string(kRandomLength, 'X')) {
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~Temporary() {
    if (fd_ < 0) return;
    if (!renamed_) ::unlink(path_.c_str());
    ::close(fd_);
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  int Fd() const { return fd_; }
  bool RenameTo(const std::string& target) {
    renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
    return renamed_;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

// Owner, group and permissions are changed only where the new file's differ.
void KeepOwnerAndMode(int fd, const struct stat* old) {
  struct stat made {};
  const bool known = ::fstat(fd, &made) == 0;
  if (old != nullptr && (!known || made.st_uid != old->st_uid || made.st_gid != old->st_gid)) {
    // Only the administrator may give a file away; anyone may keep its group if a member.
    if (::fchown(fd, old->st_uid, old->st_gid) != 0)
      ::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
  }
  const mode_t mode = old != nullptr ? old->st_mode & 0777 : kNewFileMode;
  if (!known || (made.st_mode & 0777) != mode) ::fchmod(fd, mode);
}

}  // namespace

bool IsTemporaryOf(std::string_view entry, std::string_view name) {
  const std::string prefix = TemporaryPrefix(name);
  if (entry.size() != prefix.size() + kRandomLength || entry.substr(0, prefix.size()) != prefix) {
    return false;
  }
  for (char c : entry.substr(prefix.size())) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letter) return false;
  }
  return true;
}

WriteResult SafeReplace(const std::string& path, std::string_view text) {
  return SafeReplace(path, std::span<const std::string_view>(&text, 1));
}

WriteResult SafeReplace(const std::string& path, std::span<const std::string_view> pieces) {
  const std::string target = FinalTarget(path);
  if (target.empty()) return Refused(errno);
  struct stat old {};
  const bool exists = ::lstat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return Refused(errno);
  if (exists && !S_ISREG(old.st_mode)) return WriteResult::Refused("Not a regular file");
  const std::string folder = FolderOf(target);
  const std::string name = NameOf(target);
  if (auto refusal = FolderRefusal(folder)) return *refusal;
  if (exists) {
    if (auto refusal = WriteRefusal(target, old)) return *refusal;
  }
  RemoveStaleTemporaries(folder, name);
  Temporary temporary(folder, name);
  if (temporary.Fd() < 0) return Refused(errno);
  KeepOwnerAndMode(temporary.Fd(), exists ? &old : nullptr);
  if (!WriteAll(temporary.Fd(), pieces) || ::fsync(temporary.Fd()) != 0) return Refused(errno);
  const std::vector<std::string> others =
      exists && old.st_nlink > 1 ? OtherNames(folder, name, old) : std::vector<std::string>();
  if (!temporary.RenameTo(target)) return Refused(errno);
  for (const std::string& other : others) Relink(target, folder, other);
  SyncFolder(folder);
  return WriteResult::Done();
}

}  // namespace kexa
