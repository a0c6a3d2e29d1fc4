#pragma once

#include <QDialog>
#include <array>

#include "dialogs/settings_pages.h"

class QButtonGroup;
class QCheckBox;
class QTabWidget;

namespace kexa {

// The settings sheet: the General, Speech and Embosser pages over copies of the values,
// with OK and Cancel only. A choice stored out of its range shows no button chosen and
// stays as it was unless one is chosen.
class SettingsSheet final : public QDialog {
  Q_OBJECT

 public:
  enum Check {
    LoadWorkspace,
    Sounds,
    IncludeUncleared,
    UseBankPayName,
    UseBankItem,
    UseBankMemo,
    UseBankDate,
    CreditsBeforeDebits,
    MoneyInWords,
    BrailleDisplay,
    HighContrast,
    kCheckCount
  };
  enum Choice { HeadingMode, UpDownNavigation, LeftMargin, LineLength, LinesPerPage, kChoiceCount };

  SettingsSheet(const SettingsPages& pages, QWidget* parent);

  // What the pages hold now.
  SettingsPages Pages() const;
  QTabWidget* Tabs() const { return tabs_; }
  QCheckBox* CheckBox(Check check) const { return checks_[check]; }
  QButtonGroup* Group(Choice choice) const { return groups_[choice]; }

 private:
  QWidget* GeneralPageWidget(const GeneralPage& page);
  QWidget* SpeechPageWidget(const SpeechPage& page);
  QWidget* EmbosserPageWidget(const EmbosserPage& page);
  QCheckBox* AddCheck(Check check, const char* text, bool checked);
  QWidget* AddChoice(Choice choice, const char* title, std::initializer_list<const char*> texts,
                     int chosen);

  SettingsPages given_;
  QTabWidget* tabs_;
  std::array<QCheckBox*, kCheckCount> checks_{};
  std::array<QButtonGroup*, kChoiceCount> groups_{};
};

}  // namespace kexa
