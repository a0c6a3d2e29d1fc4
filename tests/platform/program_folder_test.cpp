#include "platform/posix/program_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/posix/posix_folders.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;

class ProgramFolderTest : public ::testing::Test {
 protected:
  ProgramFolderTest()
      : root(fs::temp_directory_path() / ("kexa-program-" + std::to_string(::getpid()))) {
    fs::create_directories(root / "bin");
  }
  ~ProgramFolderTest() override { fs::remove_all(root); }

  fs::path root;
  PosixFolders folders;
};

TEST_F(ProgramFolderTest, AnInstalledProgramFindsTheDataFolderOfItsPrefix) {
  fs::create_directories(root / "share/kexa");
  EXPECT_EQ(ProgramDataFolder((root / "bin/kexa").string(), folders),
            (root / "share/kexa").string());
}

TEST_F(ProgramFolderTest, AProgramOfTheBuildTreeFindsTheSourceResources) {
  EXPECT_EQ(ProgramDataFolder((root / "bin/kexa").string(), folders), KEXA_RESOURCES);
  std::string running = ProgramDataFolder(ExecutablePath(), folders);
  EXPECT_EQ(running, KEXA_RESOURCES);
  EXPECT_TRUE(fs::exists(running + "/category.ini"));
}

}  // namespace
}  // namespace kexa
