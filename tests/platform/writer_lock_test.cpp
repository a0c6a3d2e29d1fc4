#include "platform/posix/writer_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/temp_folder.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

class WriterLockTest : public ::testing::Test {
 protected:
  WriterLockTest() { std::ofstream(account) << "{\r\n}\r\n"; }

  TempFolder temp{"writer-lock"};
  std::string account = (temp.Path() / "a.kxf").string();
  fs::path lockFile = temp.Path() / ".a.kxf.lock";
};

TEST_F(WriterLockTest, TheProgramsLockIsRefusedAtOnceThroughAnyLinkAndGoesWithIt) {
  fs::create_symlink("a.kxf", temp.Path() / "link.kxf");
  auto program = TakeWriterLock(account, LockHolder::Program);
  ASSERT_NE(program, nullptr);
  EXPECT_TRUE(fs::exists(lockFile));

  const auto start = steady_clock::now();
  EXPECT_EQ(TakeWriterLock((temp.Path() / "link.kxf").string(), LockHolder::Command), nullptr);
  EXPECT_EQ(TakeWriterLock(account, LockHolder::Program), nullptr);
  EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(1));

  program.reset();
  EXPECT_FALSE(fs::exists(lockFile));
  EXPECT_NE(TakeWriterLock(account, LockHolder::Command), nullptr);
}

TEST_F(WriterLockTest, ACommandsLockIsWaitedForUntilItGoes) {
  auto command = TakeWriterLock(account, LockHolder::Command);
  ASSERT_NE(command, nullptr);
  std::thread release([&command] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    command.reset();
  });
  const auto start = steady_clock::now();
  auto next = TakeWriterLock(account, LockHolder::Command);
  const auto waited = steady_clock::now() - start;
  release.join();
  EXPECT_NE(next, nullptr);
  EXPECT_GE(waited, std::chrono::milliseconds(250));
}

}  // namespace
}  // namespace kexa
