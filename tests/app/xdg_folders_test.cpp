#include "contracts/xdg_folders.h"

#include <gtest/gtest.h>

#include "support/map_environment.h"

namespace kexa {
namespace {

TEST(XdgFoldersTest, DataAndConfigurationFollowTheirVariablesWhenAbsolute) {
  MapEnvironment environment;
  EXPECT_EQ(XdgDataHome(environment), "");
  EXPECT_EQ(UserDirsFile(environment), "");
  environment.variables = {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "relative/data"}};
  EXPECT_EQ(XdgDataHome(environment), "/home/ann/.local/share");
  EXPECT_EQ(UserDirsFile(environment), "/home/ann/.config/user-dirs.dirs");
  environment.variables["XDG_DATA_HOME"] = "/srv/data";
  environment.variables["XDG_CONFIG_HOME"] = "/srv/config";
  EXPECT_EQ(XdgDataHome(environment), "/srv/data");
  EXPECT_EQ(UserDirsFile(environment), "/srv/config/user-dirs.dirs");
}

struct DocumentsCase {
  const char* userDirs;
  const char* home;
  const char* folder;
};

constexpr DocumentsCase kDocumentsCases[] = {
    {"", "/home/ann", "/home/ann/Documents"},
    {"", "", ""},
    {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
     "/home/ann", "/home/ann/Dokumente"},
    {"XDG_DOCUMENTS_DIR=\"/srv/docs\"\r\n", "", "/srv/docs"},
    {"  XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Files\\\"\"  \n", "/home/ann", "/home/ann/My \"Files\""},
    {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", "/home/ann", "/home/ann"},
    {"XDG_DOCUMENTS_DIR=\"/a\"\nXDG_DOCUMENTS_DIR=\"/b\"\n", "/home/ann", "/b"},
    // Forms the file never holds: unquoted, relative, another variable.
    {"XDG_DOCUMENTS_DIR=$HOME/Docs\n", "/home/ann", "/home/ann/Documents"},
    {"XDG_DOCUMENTS_DIR=\"Docs\"\n", "/home/ann", "/home/ann/Documents"},
    {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/Docs\"\n", "/home/ann", "/home/ann/Documents"},
    {"#XDG_DOCUMENTS_DIR=\"/x\"\n", "/home/ann", "/home/ann/Documents"},
};

TEST(XdgFoldersTest, TheDocumentsFolderIsReadFromUserDirs) {
  for (const DocumentsCase& c : kDocumentsCases) {
    EXPECT_EQ(XdgDocumentsFolder(c.userDirs, c.home), c.folder) << c.userDirs;
  }
}

}  // namespace
}  // namespace kexa
