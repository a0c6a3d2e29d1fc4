#include "platform/posix/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/posix/posix_folders.h"
#include "support/temp_folder.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;

class ProgramFolderTest : public ::testing::Test {
 protected:
  ProgramFolderTest() { fs::create_directories(root / "bin"); }

  TempFolder temp{"program"};
  const fs::path& root = temp.Path();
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
