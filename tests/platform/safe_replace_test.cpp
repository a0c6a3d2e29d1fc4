#include "platform/posix/safe_replace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAreArray;

class SafeReplaceTest : public ::testing::Test {
 protected:
  std::string At(const std::string& name) const { return (temp.Path() / name).string(); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(At(name), std::ios::binary) << text;
  }
  std::string Read(const std::string& name) const { return ReadWholeFile(At(name)); }
  struct stat Info(const std::string& name) const {
    struct stat info {};
    EXPECT_EQ(::lstat(At(name).c_str(), &info), 0) << name;
    return info;
  }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(temp.Path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  TempFolder temp{"safe-replace"};
};

TEST_F(SafeReplaceTest, ALinkStaysALinkAndItsFinalTargetIsWritten) {
  fs::create_directory(temp.Path() / "real");
  Write("real/a.kxf", "old");
  fs::create_symlink("real/a.kxf", temp.Path() / "middle.kxf");
  fs::create_symlink(At("middle.kxf"), temp.Path() / "a.kxf");

  ASSERT_TRUE(SafeReplace(At("a.kxf"), "new"));
  EXPECT_TRUE(S_ISLNK(Info("a.kxf").st_mode));
  EXPECT_TRUE(S_ISLNK(Info("middle.kxf").st_mode));
  EXPECT_EQ(Read("real/a.kxf"), "new");

  // A link to nothing yet makes its target.
  fs::create_symlink("real/b.kxf", temp.Path() / "b.kxf");
  ASSERT_TRUE(SafeReplace(At("b.kxf"), "made"));
  EXPECT_TRUE(S_ISLNK(Info("b.kxf").st_mode));
  EXPECT_EQ(Read("real/b.kxf"), "made");

  fs::create_symlink("loop1", temp.Path() / "loop2");
  fs::create_symlink("loop2", temp.Path() / "loop1");
  EXPECT_EQ(SafeReplace(At("loop1"), "x").reason, "Too many levels of symbolic links");
}

TEST_F(SafeReplaceTest, HardLinksInTheFolderStayOneFile) {
  Write("a.kxf", "old");
  fs::create_hard_link(At("a.kxf"), At("b.kxf"));
  Write("c.kxf", "other");

  ASSERT_TRUE(SafeReplace(At("a.kxf"), "new"));
  EXPECT_EQ(Read("b.kxf"), "new");
  EXPECT_EQ(Info("a.kxf").st_ino, Info("b.kxf").st_ino);
  EXPECT_EQ(Info("a.kxf").st_nlink, 2u);
  EXPECT_EQ(Read("c.kxf"), "other");
  EXPECT_EQ(Entries(), (std::set<std::string>{"a.kxf", "b.kxf", "c.kxf"}));
}

TEST_F(SafeReplaceTest, AFileOrFolderWithoutWritePermissionIsRefusedWithTheReason) {
  Write("a.kxf", "old");
  fs::permissions(At("a.kxf"), fs::perms(0444));
  WriteResult refused = SafeReplace(At("a.kxf"), "new");
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.reason, "Permission denied");
  EXPECT_EQ(Read("a.kxf"), "old");

  fs::create_directory(temp.Path() / "closed");
  Write("closed/b.kxf", "old");
  fs::permissions(temp.Path() / "closed", fs::perms(0555));
  EXPECT_EQ(SafeReplace(At("closed/b.kxf"), "new").reason, "Permission denied");
  EXPECT_EQ(SafeReplace(At("closed/new.kxf"), "new").reason, "Permission denied");
  EXPECT_EQ(Read("closed/b.kxf"), "old");
  EXPECT_EQ(SafeReplace(At("missing/c.kxf"), "new").reason, "No such file or directory");
  fs::permissions(temp.Path() / "closed", fs::perms(0755));

  ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
  EXPECT_EQ(SafeReplace(At("pipe"), "new").reason, "Not a regular file");
  EXPECT_TRUE(S_ISFIFO(Info("pipe").st_mode));
}

TEST_F(SafeReplaceTest, TheOldModeAndOwnerAreKeptAndNewFilesAreTheOwnersOnly) {
  const mode_t mask = ::umask(0);
  ASSERT_TRUE(SafeReplace(At("new.kxf"), "made"));
  ::umask(mask);
  EXPECT_EQ(Info("new.kxf").st_mode & 07777, 0600u);

  Write("shared.kxf", "old");
  fs::permissions(At("shared.kxf"), fs::perms(0640));
  const bool administrator = ::geteuid() == 0;
  if (administrator) {
    ASSERT_EQ(::chown(At("shared.kxf").c_str(), 4321, 4322), 0);
  }
  ASSERT_TRUE(SafeReplace(At("shared.kxf"), "new"));
  EXPECT_EQ(Read("shared.kxf"), "new");
  EXPECT_EQ(Info("shared.kxf").st_mode & 07777, 0640u);
  if (administrator) {
    EXPECT_EQ(Info("shared.kxf").st_uid, 4321u);
    EXPECT_EQ(Info("shared.kxf").st_gid, 4322u);
  }
}

TEST_F(SafeReplaceTest, CutOffTemporariesOfTheFileAreRemovedAndNothingElse) {
  Write("a.kxf", "old");
  const std::set<std::string> kept = {"a.kxf",
                                      "a.kxf.backup",         // the user's own
                                      ".a.kxf.kexa-Ab1",      // not our length
                                      ".a.kxf.kexa-Ab-12c",   // not our letters
                                      ".b.kxf.kexa-Ab12cd",   // another file's
                                      ".a.kxf.kexa-Held12"};  // a save going on
  for (const std::string& name : kept) {
    if (name != "a.kxf") Write(name, "x");
  }
  Write(".a.kxf.kexa-Cut123", "cut off");
  Write(".a.kxf.kexa-cut456", "cut off");
  const int held = ::open(At(".a.kxf.kexa-Held12").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  ASSERT_TRUE(SafeReplace(At("a.kxf"), "new"));
  ::close(held);
  EXPECT_THAT(Entries(), UnorderedElementsAreArray(kept));
  EXPECT_EQ(Read("a.kxf"), "new");
}

TEST(TemporaryNameTest, OnlyOurPatternIsOurs) {
  EXPECT_TRUE(IsTemporaryOf(".a.kxf.kexa-0aZ9bY", "a.kxf"));
  EXPECT_FALSE(IsTemporaryOf("a.kxf.kexa-0aZ9bY", "a.kxf"));
  EXPECT_FALSE(IsTemporaryOf(".a.kxf.kexa-0aZ9b", "a.kxf"));
  EXPECT_FALSE(IsTemporaryOf(".a.kxf.kexa-0aZ9b.", "a.kxf"));
  EXPECT_FALSE(IsTemporaryOf(".a.kxf.XXXXXX", "a.kxf"));
}

// More pieces than one system call takes, empty ones and one of megabytes among them,
// follow one another.
TEST_F(SafeReplaceTest, PiecesAreWrittenInTheirOrder) {
  Write("a.kxf", "old");
  std::vector<std::string> texts;
  std::string whole;
  for (int i = 0; i < 2500; ++i) {
    texts.push_back(i % 7 == 0 ? std::string() : std::to_string(i) + ",");
    if (i == 1000) texts.back() = std::string(2'500'000, 'x');
    whole += texts.back();
  }
  const std::vector<std::string_view> pieces(texts.begin(), texts.end());

  ASSERT_TRUE(SafeReplace(At("a.kxf"), pieces));
  EXPECT_EQ(Read("a.kxf"), whole);
  ASSERT_TRUE(SafeReplace(At("a.kxf"), std::span<const std::string_view>()));
  EXPECT_EQ(Read("a.kxf"), "");
}

}  // namespace
}  // namespace kexa
