#include "app/recent_file_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/memory_profile_store.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

TEST(RecentFileListTest, TheLastUsedComesFirstAndTheOldestFallsOffAfterEight) {
  RecentFileList list;
  for (int i = 1; i <= 9; ++i) list.Add("/f" + std::to_string(i));
  list.Add("/f5");
  list.Add("");
  EXPECT_THAT(list.Files(), ElementsAre("/f5", "/f9", "/f8", "/f7", "/f6", "/f4", "/f3", "/f2"));
  list.Remove(1);
  list.Remove(7);
  EXPECT_THAT(list.Files(), ElementsAre("/f5", "/f8", "/f7", "/f6", "/f4", "/f3", "/f2"));
}

TEST(RecentFileListTest, IsKeptAsNumberedEntriesOfItsSection) {
  MemoryProfileStore profile;
  profile.WriteString("Recent File List", "File7", "/stale.kxf");
  RecentFileList list;
  list.Add("/b.kxf");
  list.Add("/a.kxf");
  list.Write(profile);
  EXPECT_EQ(profile.ReadString("Recent File List", "File1"), "/a.kxf");
  EXPECT_EQ(profile.ReadString("Recent File List", "File2"), "/b.kxf");
  EXPECT_FALSE(profile.ReadString("Recent File List", "File7").has_value());

  // Gaps and repeats a hand-edited profile may hold are left out.
  profile.WriteString("Recent File List", "File4", "/a.kxf");
  profile.WriteString("Recent File List", "File5", "/c.kxf");
  profile.WriteString("Recent File List", "File9", "/ninth.kxf");
  RecentFileList read;
  read.Read(profile);
  EXPECT_THAT(read.Files(), ElementsAre("/a.kxf", "/b.kxf", "/c.kxf"));
}

TEST(RecentFileListTest, TheEightEntriesAreTheCommandsFromTheFirstOn) {
  EXPECT_EQ(RecentFileCommand(0), CommandId::FileRecentFirst);
  EXPECT_EQ(RecentFileIndex(RecentFileCommand(7)), 7u);
  EXPECT_FALSE(RecentFileIndex(RecentFileCommand(8)).has_value());
  EXPECT_FALSE(RecentFileIndex(CommandId::FileOpen).has_value());
}

TEST(RecentFileListTest, MenuTextsNumberTheEntriesAndKeepAmpersands) {
  EXPECT_EQ(RecentFileMenuText(0, "/home/ann/home.kxf"), "&1 /home/ann/home.kxf");
  EXPECT_EQ(RecentFileMenuText(7, "/home/ann/R&D.kxf"), "&8 /home/ann/R&&D.kxf");
}

}  // namespace
}  // namespace kexa
