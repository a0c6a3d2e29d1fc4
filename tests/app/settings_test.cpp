#include "app/settings_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "app/memory_profile_store.h"
#include "support/map_environment.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Entries = std::vector<MemoryProfileStore::Entry>;

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() { environment.variables["HOME"] = "/home/ann"; }

  Settings Load() { return LoadSettings(stored, DefaultSettings(environment)); }
  void Store(const char* key, int value) { stored.WriteInteger(kSettingsSection, key, value); }

  MapEnvironment environment;
  MemoryProfileStore stored;
};

TEST_F(SettingsTest, AFirstStartUsesEveryDefaultAndWritesEveryValueInOrder) {
  Settings settings = Load();
  EXPECT_EQ(settings, DefaultSettings(environment));
  MemoryProfileStore saved;
  SaveSettings(saved, settings);
  const Entries expected{
      {"LoadWorkspace", "1"},
      {"OpenToUserDir", "1"},
      {"SelfVoicing2", "1"},
      {"PrePostDays", "0"},
      {"MaximizeDocuments", "1"},
      {"Sounds", "1"},
      {"HeadingMode", "1"},
      {"HighlightRow", "0"},
      {"LeftMarginType", "0"},
      {"LineLengthType", "0"},
      {"LinesPerPageType", "0"},
      {"IncludeUncleared", "0"},
      {"UseBankPayName", "1"},
      {"UseBankItem", "1"},
      {"UseBankMemo", "1"},
      {"UseBankDate", "1"},
      {"CreditsBeforeDebits", "0"},
      {"HighContrast", "0"},
      {"BackupPath", "/home/ann"},
      {"L0", "0"},
      {"L1", "1"},
      {"L2", "2"},
      {"L3", "3"},
      {"L4", "4"},
      {"L5", "5"},
      {"L6", "6"},
      {"L7", "7"},
      {"L8", "8"},
      {"CW0", "0"},
      {"CW1", "0"},
      {"CW2", "0"},
      {"CW3", "0"},
      {"CW4", "0"},
      {"CW5", "0"},
      {"CW6", "0"},
      {"CW7", "0"},
      {"CW8", "0"},
      {"F_Name", "Clarent"},
      {"F_Height", "-10"},
      {"F_Weight", "400"},
      {"F_Italic", "0"},
      {"F_CharSet", "0"},
      {"CheckTemplateName", "*Wallet"},
      {"BrailleTables", "en-us-brf.dis,en-ueb-g2.ctb"},
      {"MoneyInWords", "0"},
      {"BrailleDisplay", "1"},
  };
  EXPECT_THAT(saved.Entries(kSettingsSection), ElementsAreArray(expected));
  EXPECT_EQ(settings.columnLayout.VisibleColumns().size(), 9u);
}

TEST_F(SettingsTest, StoredValuesAreReadAndWrittenBackAsTheirTypesHoldThem) {
  Store("CreditsBeforeDebits", 1);
  Store("PrePostDays", 70000);  // held as 16 bits
  Store("F_Italic", 257);       // held as one byte
  Store("F_CharSet", 255);
  Store("CW3", 1440);
  stored.WriteString(kSettingsSection, "Sounds", "loud");  // not a number: the default
  stored.WriteString(kSettingsSection, "BackupPath", "/media/ann/USB");
  stored.WriteString(kSettingsSection, "F_Name", "Ünïcode Sans Condensed Extra Bold Italic");
  Settings settings = Load();
  EXPECT_EQ(settings.creditsBeforeDebits, 1);
  EXPECT_EQ(settings.prePostDays, 4464);
  EXPECT_EQ(settings.registerFont.italic, 1);
  EXPECT_EQ(settings.columnWidths[3], 1440);
  EXPECT_EQ(settings.sounds, 1);
  EXPECT_EQ(settings.registerFont.faceName, "Ünïcode Sans Condensed Extra B");

  settings.prePostDays = -3;
  MemoryProfileStore saved;
  SaveSettings(saved, settings);
  EXPECT_EQ(saved.ReadInteger(kSettingsSection, "PrePostDays"), -3);
  EXPECT_EQ(saved.ReadInteger(kSettingsSection, "F_CharSet"), 255);
  EXPECT_EQ(LoadSettings(saved, DefaultSettings(environment)), settings);
}

TEST_F(SettingsTest, ANegativeLayoutEntryHidesItsColumn) {
  const std::vector<int> layout{2, 1, INT_MIN | 0, 3, 4, INT_MIN | 5, 6, 7, 8};
  for (int i = 0; i < 9; ++i) Store(("L" + std::to_string(i)).c_str(), layout[i]);
  Settings settings = Load();
  EXPECT_THAT(settings.columnLayout.VisibleColumns(),
              ElementsAre(ColumnId::Date, ColumnId::PayName, ColumnId::Item, ColumnId::Memo,
                          ColumnId::Subcategory, ColumnId::Status, ColumnId::Balance));
  MemoryProfileStore saved;
  SaveSettings(saved, settings);
  EXPECT_EQ(saved.ReadInteger(kSettingsSection, "L2"), INT_MIN);
  EXPECT_EQ(saved.ReadInteger(kSettingsSection, "L5"), INT_MIN | 5);
}

TEST_F(SettingsTest, ALayoutThatIsNotEachColumnOnceGivesTheDefaultLayout) {
  for (const auto& [key, value] :
       std::vector<std::pair<const char*, int>>{{"L1", 0}, {"L3", 12}, {"L4", -1}}) {
    MemoryProfileStore bad;
    bad.WriteInteger(kSettingsSection, key, value);
    Settings settings = LoadSettings(bad, Settings());
    EXPECT_EQ(settings.columnLayout, ColumnLayout()) << key << "=" << value;
  }
}

TEST(EmbosserGeometryTest, FollowsTheThreeEmbosserSettings) {
  Settings settings;
  EXPECT_EQ(EmbosserGeometry(settings), (EmbosserPageGeometry{0, 34, 25, 1}));
  settings.leftMarginType = LeftMarginType::TwoCells;
  settings.lineLengthType = static_cast<LineLengthType>(5);
  settings.linesPerPageType = LinesPerPageType::Lines27;
  EXPECT_EQ(EmbosserGeometry(settings), (EmbosserPageGeometry{2, 42, 27, 0}));
}

TEST(MemoryProfileStoreTest, KeepsTheOrderOfFirstWritesAndDeletes) {
  MemoryProfileStore store;
  store.WriteString("Workspace", "Files", "/a.kxf|0|");
  store.WriteInteger("Recent File List", "File1", 7);
  store.WriteString("Workspace", "Other", "x");
  store.WriteString("Workspace", "Files", "");
  EXPECT_THAT(store.Entries("Workspace"),
              ElementsAre(std::pair<std::string, std::string>("Files", ""),
                          std::pair<std::string, std::string>("Other", "x")));
  EXPECT_EQ(store.ReadInteger("Recent File List", "File1"), 7);
  EXPECT_EQ(store.ReadInteger("Workspace", "Other"), std::nullopt);
  store.DeleteKey("Workspace", "Files");
  EXPECT_EQ(store.ReadString("Workspace", "Files"), std::nullopt);
  store.DeleteSection("Recent File List");
  EXPECT_EQ(store.ReadString("Recent File List", "File1"), std::nullopt);
  EXPECT_EQ(store.ReadString("Workspace", "Other"), "x");
}

}  // namespace
}  // namespace kexa
