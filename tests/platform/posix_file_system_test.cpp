#include "platform/posix/posix_file_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/temp_folder.h"

namespace kexa {
namespace {

// What another program may do to an open account, each seen in the file's stamp.
TEST(PosixFileSystemTest, TheStampChangesWithEveryChangeOfTheFile) {
  TempFolder temp("file-stamp");
  const std::string path = (temp.Path() / "a.kxf").string();
  PosixFileSystem files;
  EXPECT_EQ(files.Stamp(path), std::nullopt);
  std::ofstream(path) << "one";
  const std::optional<FileStamp> read = files.Stamp(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(files.Stamp(path), read);

  // The same size, written in place a little later.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ofstream(path) << "two";
  const std::optional<FileStamp> rewritten = files.Stamp(path);
  EXPECT_NE(rewritten, read);
  ASSERT_TRUE(files.ReplaceFile(path, "two"));
  EXPECT_NE(files.Stamp(path), rewritten);
  std::ofstream(path, std::ios::app) << "!";
  EXPECT_NE(files.Stamp(path)->size, rewritten->size);
}

}  // namespace
}  // namespace kexa
