#include "platform/posix/settings_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace kexa {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLongestWait = std::chrono::seconds(10);
constexpr auto kRetryPause = std::chrono::milliseconds(20);
constexpr auto kStaleAge = std::chrono::seconds(30);

class SettingsLockFile final : public FileLock {
 public:
  SettingsLockFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~SettingsLockFile() override {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  SettingsLockFile(const SettingsLockFile&) = delete;
  SettingsLockFile& operator=(const SettingsLockFile&) = delete;

 private:
  int fd_;
  std::string path_;
};

std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string HostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

std::string MachineId() {
  std::string id = FirstLine("/etc/machine-id");
  return id.empty() ? FirstLine("/var/lib/dbus/machine-id") : id;
}

std::string BootId() { return FirstLine("/proc/sys/kernel/random/boot_id"); }

// The name of the program a process runs; empty when it cannot be seen.
std::string ProgramOf(long long pid) {
  std::error_code error;
  const auto program =
      std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
  return error ? std::string() : program.filename().string();
}

std::string Contents() {
  const long long pid = ::getpid();
  return std::to_string(pid) + '\n' + ProgramOf(pid) + '\n' + HostName() + '\n' + MachineId() +
         '\n' + BootId() + '\n';
}

bool HolderIsGone(const std::string& lockPath) {
  std::ifstream in(lockPath);
  std::vector<std::string> lines(5);
  for (std::string& line : lines) std::getline(in, line);
  long long pid = 0;
  std::istringstream(lines[0]) >> pid;
  if (pid <= 0) return false;
  const std::string& host = lines[2];
  const std::string& machine = lines[3];
  const std::string ourMachine = MachineId();
  const bool sameHost = !machine.empty() && !ourMachine.empty()
                            ? machine == ourMachine
                            : host.empty() || host == HostName();
  if (!sameHost) return false;
  if (!lines[4].empty() && lines[4] != BootId()) return true;
  if (::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH) return true;
  const std::string running = ProgramOf(pid);
  return !running.empty() && running != std::filesystem::path(lines[1]).filename().string();
}

bool IsStale(const std::string& lockPath) {
  if (HolderIsGone(lockPath)) return true;
  std::error_code error;
  const auto written = std::filesystem::last_write_time(lockPath, error);
  if (error) return false;
  const auto age = std::filesystem::file_time_type::clock::now() - written;
  return age > kStaleAge || age < -kStaleAge;
}

// Removes a stale lock file unless someone holds it still; whether it is gone.
bool RemoveStale(const std::string& lockPath) {
  const int fd = ::open(lockPath.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(lockPath.c_str()) == 0;
  ::close(fd);
  return removed;
}

std::optional<int> Create(const std::string& lockPath) {
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return std::nullopt;
  ::flock(fd, LOCK_EX | LOCK_NB);
  const std::string contents = Contents();
  if (::write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size())) {
    ::close(fd);
    ::unlink(lockPath.c_str());
    return std::nullopt;
  }
  return fd;
}

}  // namespace

std::unique_ptr<FileLock> TakeSettingsLock(const std::string& file) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
  const std::string lockPath = file + ".lock";
  const Clock::time_point deadline = Clock::now() + kLongestWait;
  for (;;) {
    if (std::optional<int> fd = Create(lockPath)) {
      return std::make_unique<SettingsLockFile>(*fd, lockPath);
    }
    if (errno != EEXIST) return nullptr;
    if (IsStale(lockPath) && RemoveStale(lockPath)) continue;
    if (Clock::now() >= deadline) return nullptr;
    std::this_thread::sleep_for(kRetryPause);
  }
}

}  // namespace kexa
