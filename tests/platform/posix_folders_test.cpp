#include "platform/posix/posix_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;

TEST(PosixFoldersTest, TellsFilesFromFoldersAndMakesPrivateFolders) {
  TempFolder temp("folders");
  const fs::path& root = temp.Path();
  std::ofstream(root / "file.ini") << "[Items]\n";
  PosixFolders folders;
  EXPECT_EQ(folders.KindOf(root.string()), PathKind::Folder);
  EXPECT_EQ(folders.KindOf((root / "file.ini").string()), PathKind::File);
  EXPECT_EQ(folders.KindOf((root / "none").string()), PathKind::Missing);
  EXPECT_EQ(folders.KindOf("/dev/null"), PathKind::Other);

  EXPECT_TRUE(folders.CreateFolder((root / "Norvane").string()));
  EXPECT_FALSE(folders.CreateFolder((root / "Norvane").string()));
  EXPECT_FALSE(folders.CreateFolder((root / "missing/Kexa").string()));
  EXPECT_FALSE(folders.CreateFolder((root / "file.ini").string()));
  struct stat info {};
  ASSERT_EQ(::stat((root / "Norvane").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0077, 0u);
}

}  // namespace
}  // namespace kexa
