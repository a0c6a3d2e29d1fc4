#include "app/settings_store.h"

#include <string>
#include <type_traits>

#include "values/utf8.h"

namespace kexa {

namespace {

constexpr std::size_t kFaceNameLimit = 30;

// Calls visit(name, value) for every stored value in the order of the "Settings"
// section; the column layout is visited through its entries.
template <class AnySettings, class Visit>
void ForEachSetting(AnySettings& s, ColumnLayout::EntryArray& layout, Visit visit) {
  visit("LoadWorkspace", s.loadWorkspace);
  visit("OpenToUserDir", s.openToUserDir);
  visit("SelfVoicing2", s.selfVoicingMode);
  visit("PrePostDays", s.prePostDays);
  visit("MaximizeDocuments", s.maximizeDocuments);
  visit("Sounds", s.sounds);
  visit("HeadingMode", s.headingMode);
  visit("HighlightRow", s.highlightRow);
  visit("LeftMarginType", s.leftMarginType);
  visit("LineLengthType", s.lineLengthType);
  visit("LinesPerPageType", s.linesPerPageType);
  visit("IncludeUncleared", s.includeUncleared);
  visit("UseBankPayName", s.useBankPayName);
  visit("UseBankItem", s.useBankItem);
  visit("UseBankMemo", s.useBankMemo);
  visit("UseBankDate", s.useBankDate);
  visit("CreditsBeforeDebits", s.creditsBeforeDebits);
  visit("HighContrast", s.highContrast);
  visit("BackupPath", s.backupPath);
  for (int i = 0; i < kColumnCount; ++i) visit("L" + std::to_string(i), layout[i]);
  for (int i = 0; i < kColumnCount; ++i) visit("CW" + std::to_string(i), s.columnWidths[i]);
  visit("F_Name", s.registerFont.faceName);
  visit("F_Height", s.registerFont.height);
  visit("F_Weight", s.registerFont.weight);
  visit("F_Italic", s.registerFont.italic);
  visit("F_CharSet", s.registerFont.charSet);
  visit("CheckTemplateName", s.checkTemplateName);
  visit("BrailleTables", s.brailleTables);
  visit("MoneyInWords", s.moneyInWords);
  visit("BrailleDisplay", s.brailleDisplay);
}

}  // namespace

Settings LoadSettings(const ProfileStore& store, const Settings& defaults) {
  Settings settings = defaults;
  ColumnLayout::EntryArray layout = defaults.columnLayout.Entries();
  ForEachSetting(settings, layout, [&store](const std::string& name, auto& value) {
    using Value = std::remove_reference_t<decltype(value)>;
    if constexpr (std::is_same_v<Value, std::string>) {
      value = store.ReadString(kSettingsSection, name).value_or(value);
    } else {
      // Numbers and modes alike: a mode keeps whatever number is stored.
      const auto stored = store.ReadInteger(kSettingsSection, name);
      if (stored) value = static_cast<Value>(*stored);
    }
  });
  settings.columnLayout = ColumnLayout(layout);
  std::string& faceName = settings.registerFont.faceName;
  faceName = std::string(Utf8Prefix(faceName, kFaceNameLimit));
  return settings;
}

void SaveSettings(ProfileStore& store, const Settings& settings) {
  ColumnLayout::EntryArray layout = settings.columnLayout.Entries();
  ForEachSetting(settings, layout, [&store](const std::string& name, const auto& value) {
    using Value = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<Value, std::string>) {
      store.WriteString(kSettingsSection, name, value);
    } else {
      store.WriteInteger(kSettingsSection, name, static_cast<int>(value));
    }
  });
}

}  // namespace kexa
