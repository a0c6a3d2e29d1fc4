#include "platform/qt/qt_profile_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;

// QSettings takes its folder from $XDG_CONFIG_HOME when it is first used, so every test
// here shares one folder, made before the first of them.
class QtProfileStoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    temp = new TempFolder("qt-settings");
    ::setenv("XDG_CONFIG_HOME", temp->Path().c_str(), 1);
  }
  static void TearDownTestSuite() { delete temp; }
  void TearDown() override { fs::remove_all(temp->Path() / "Norvane"); }

  static std::string File() {
    std::ifstream in(temp->Path() / "Norvane/Kexa.conf");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static inline TempFolder* temp = nullptr;
};

TEST_F(QtProfileStoreTest, WritesTheUsersFileAndReadsItBack) {
  {
    QtProfileStore store;
    store.WriteInteger("Settings", "L2", INT32_MIN);
    store.WriteString("Settings", "F_Name", "Crème, \"Bold\"; 1/2");
    store.WriteString("Recent File List", "File1", "/home/ann/Konten/Giro = privat.kxf");
    store.WriteString("Workspace", "Files", "");
  }
  EXPECT_NE(File().find("[Settings]"), std::string::npos) << File();
  QtProfileStore store;
  EXPECT_EQ(store.ReadInteger("Settings", "L2"), INT32_MIN);
  EXPECT_EQ(store.ReadString("Settings", "L2"), "-2147483648");
  EXPECT_EQ(store.ReadString("Settings", "F_Name"), "Crème, \"Bold\"; 1/2");
  EXPECT_EQ(store.ReadInteger("Settings", "F_Name"), std::nullopt);
  EXPECT_EQ(store.ReadString("Recent File List", "File1"), "/home/ann/Konten/Giro = privat.kxf");
  EXPECT_EQ(store.ReadString("Workspace", "Files"), "");
  EXPECT_EQ(store.ReadString("Workspace", "Missing"), std::nullopt);
}

TEST_F(QtProfileStoreTest, DeletesAKeyOrAWholeSection) {
  QtProfileStore store;
  store.WriteInteger("Recent File List", "File1", 1);
  store.WriteInteger("Recent File List", "File2", 2);
  store.WriteInteger("Settings", "Sounds", 0);
  store.DeleteKey("Recent File List", "File1");
  EXPECT_EQ(store.ReadInteger("Recent File List", "File1"), std::nullopt);
  EXPECT_EQ(store.ReadInteger("Recent File List", "File2"), 2);
  store.DeleteSection("Recent File List");
  EXPECT_EQ(store.ReadInteger("Recent File List", "File2"), std::nullopt);
  EXPECT_EQ(store.ReadInteger("Settings", "Sounds"), 0);
}

}  // namespace
}  // namespace kexa
