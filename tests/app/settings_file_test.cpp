#include "app/settings_file.h"

#include <gtest/gtest.h>

#include "app/settings_file_store.h"
#include "app/settings_value.h"
#include "support/memory_files.h"

namespace kexa {
namespace {

// Values as QSettings writes them in its INI form, and how they read back.
struct ValueCase {
  std::string_view text;
  std::string_view written;
};

const ValueCase kValueCases[] = {
    {"plain", "plain"},
    {"a,b", "\"a,b\""},
    {"a;b", "\"a;b\""},
    {"a=b", "\"a=b\""},
    {" lead", "\" lead\""},
    {"trail ", "\"trail \""},
    {"tab\tx\ny", "tab\\tx\\ny"},
    {"q\"x\\", "q\\\"x\\\\"},
    {"\x01"
     "1f",
     "\\x1\\x31\\x66"},
    {"@at", "@@at"},
    {std::string_view("nul\0"
                      "1",
                      5),
     "@String(nul\\0\\x31)"},
    {"Cr\xC3\xA8me \xF0\x9F\x98\x80", "Cr\xC3\xA8me \xF0\x9F\x98\x80"},
    {"", ""},
};

TEST(SettingsFileTest, WritesValuesInTheFormQSettingsWritesAndReadsThemBack) {
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(c.written);
    SettingsFile file;
    file.Set(SettingsKey("Recent File List", "File1"), StoredSettingsString(c.text));
    const std::string text = file.Text();
    EXPECT_EQ(text, "[Recent%20File%20List]\nFile1=" + std::string(c.written) + "\n");
    const SettingsFile again(text);
    const SettingsText* read = again.Find(u"Recent File List/File1");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(SettingsString(*read), std::string(c.text));
  }
}

class SettingsFileStoreTest : public ::testing::Test {
 protected:
  SettingsFileStoreTest() { files.AddFile(kPath, "[Settings]\nSounds=1\nOther=kept\n"); }

  std::unique_ptr<SettingsFileStore> Store() {
    return std::make_unique<SettingsFileStore>(files, kPath, [this]() -> std::unique_ptr<FileLock> {
      if (!lockFree) return nullptr;
      return std::make_unique<FileLock>();
    });
  }

  static constexpr const char* kPath = "/home/ann/.config/Norvane/Kexa.conf";
  MemoryFiles files;
  bool lockFree = true;
};

TEST_F(SettingsFileStoreTest, ASaveThatCannotLockReadOrWriteLeavesTheFileAndKeepsTheChange) {
  auto store = Store();
  store->WriteInteger("Settings", "Sounds", 0);
  const std::string before = files.files[kPath];
  lockFree = false;
  EXPECT_FALSE(store->Save());
  lockFree = true;
  files.unreadable.insert(kPath);
  EXPECT_FALSE(store->Save()) << "a file that cannot be read is never written over";
  files.unreadable.clear();
  files.refused.insert(kPath);
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(files.files[kPath], before);
  EXPECT_EQ(store->ReadInteger("Settings", "Sounds"), 0);

  files.refused.clear();
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(files.files[kPath], "[Settings]\nSounds=0\nOther=kept\n");
}

TEST_F(SettingsFileStoreTest, ReadingAloneNeverWrites) {
  files.files[kPath] = "[Settings]\nSounds = 1 ; as typed by hand\n";
  Store()->ReadInteger("Settings", "Sounds");
  EXPECT_EQ(files.files[kPath], "[Settings]\nSounds = 1 ; as typed by hand\n");
}

}  // namespace
}  // namespace kexa
