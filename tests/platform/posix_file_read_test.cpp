#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/posix/posix_file_system.h"
#include "support/temp_folder.h"

namespace kexa {
namespace {

using Clock = std::chrono::steady_clock;

// Opens the pipe for writing after a while and closes it, which frees a reader that
// waits on it: a reader that waits is seen to take that long, and the test never hangs.
class PipeRelease {
 public:
  explicit PipeRelease(std::string path)
      : thread_([path = std::move(path)] {
          std::this_thread::sleep_for(std::chrono::seconds(3));
          int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
          if (fd >= 0) ::close(fd);
        }) {}
  ~PipeRelease() { thread_.join(); }
  PipeRelease(const PipeRelease&) = delete;
  PipeRelease& operator=(const PipeRelease&) = delete;

 private:
  std::thread thread_;
};

TEST(PosixFileReadTest, RefusesPipesDevicesAndFoldersAtOnce) {
  TempFolder temp("file-read");
  const std::string pipe = (temp.Path() / "account.kxf").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  PipeRelease release(pipe);
  PosixFileSystem files;
  for (const std::string& path :
       {pipe, std::string("/dev/zero"), std::string("/dev/urandom"), temp.Path().string()}) {
    SCOPED_TRACE(path);
    const Clock::time_point start = Clock::now();
    FileBytes read = files.ReadFileBytes(path, kFileReadLimit);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.failure, ReadFailure::NotAFile);
  }
}

TEST(PosixFileReadTest, ReadsARegularFileUpToItsLimit) {
  TempFolder temp("file-read-limit");
  const std::string path = (temp.Path() / "statement.qif").string();
  std::ofstream(path, std::ios::binary) << "!Type:Bank\n";
  PosixFileSystem files;
  EXPECT_EQ(files.ReadFileBytes(path, 11).bytes, "!Type:Bank\n");
  FileBytes tooLarge = files.ReadFileBytes(path, 10);
  EXPECT_FALSE(tooLarge.bytes);
  EXPECT_EQ(tooLarge.failure, ReadFailure::TooLarge);
  EXPECT_EQ(files.ReadFileBytes((temp.Path() / "none").string(), 10).failure,
            ReadFailure::Unreadable);
}

// /proc/version is a regular file whose size is given as 0: it is read in growing steps.
TEST(PosixFileReadTest, AFileLongerThanItsGivenSizeIsReadWholeOrRefusedPastItsLimit) {
  std::ifstream stream("/proc/version", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(stream)), {});
  ASSERT_GT(whole.size(), 10u);
  PosixFileSystem files;
  EXPECT_EQ(files.ReadFileBytes("/proc/version", kFileReadLimit).bytes, whole);
  EXPECT_EQ(files.ReadFileBytes("/proc/version", whole.size()).bytes, whole);
  FileBytes tooLarge = files.ReadFileBytes("/proc/version", whole.size() - 1);
  EXPECT_FALSE(tooLarge.bytes);
  EXPECT_EQ(tooLarge.failure, ReadFailure::TooLarge);
}

}  // namespace
}  // namespace kexa
