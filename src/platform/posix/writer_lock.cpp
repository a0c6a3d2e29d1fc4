#include "platform/posix/writer_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string_view>
#include <thread>

#include "platform/posix/file_paths.h"

namespace kexa {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLongestWait = std::chrono::seconds(10);
constexpr auto kRetryPause = std::chrono::milliseconds(10);
constexpr std::string_view kProgramMark = "program\n";
constexpr std::string_view kCommandMark = "command\n";

class PosixFileLock final : public FileLock {
 public:
  PosixFileLock() = default;
  PosixFileLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixFileLock() override {
    if (fd_ < 0) return;
    // Removed while still held: whoever opened it meanwhile finds it gone and opens anew.
    ::unlink(path_.c_str());
    ::close(fd_);
  }
  PosixFileLock(const PosixFileLock&) = delete;
  PosixFileLock& operator=(const PosixFileLock&) = delete;

 private:
  int fd_ = -1;
  std::string path_;
};

std::string LockPathOf(const std::string& path) {
  std::string target = FinalTarget(path);
  if (target.empty()) target = path;
  return FolderOf(target) + "/." + NameOf(target) + ".lock";
}

int OpenLockFile(const std::string& lockPath) {
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EACCES) fd = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  return fd;
}

// Whether the descriptor's file is still the one at the path.
bool StillAt(int fd, const std::string& lockPath) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::stat(lockPath.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool HeldByProgram(int fd) {
  char mark[kProgramMark.size()] = {};
  return ::pread(fd, mark, sizeof mark, 0) == static_cast<ssize_t>(sizeof mark) &&
         std::string_view(mark, sizeof mark) == kProgramMark;
}

void MarkHolder(int fd, LockHolder holder) {
  const std::string_view mark = holder == LockHolder::Program ? kProgramMark : kCommandMark;
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] ssize_t written = ::pwrite(fd, mark.data(), mark.size(), 0);
  }
}

}  // namespace

std::unique_ptr<FileLock> TakeWriterLock(const std::string& path, LockHolder holder) {
  const std::string lockPath = LockPathOf(path);
  const Clock::time_point deadline = Clock::now() + kLongestWait;
  for (;;) {
    const int fd = OpenLockFile(lockPath);
    if (fd < 0) return std::make_unique<PosixFileLock>();
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (StillAt(fd, lockPath)) {
        MarkHolder(fd, holder);
        return std::make_unique<PosixFileLock>(fd, lockPath);
      }
      ::close(fd);
      continue;
    }
    const bool program = HeldByProgram(fd);
    ::close(fd);
    if (program || Clock::now() >= deadline) return nullptr;
    std::this_thread::sleep_for(kRetryPause);
  }
}

}  // namespace kexa
