#include "ui/dialogs/settings_sheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kexa {

SettingsSheet::SettingsSheet(const SettingsPages& pages, QWidget* parent)
    : QDialog(parent), given_(pages), tabs_(new QTabWidget(this)) {
  setWindowTitle(QStringLiteral("Settings"));
  tabs_->addTab(GeneralPageWidget(pages.general), QStringLiteral("General"));
  tabs_->addTab(SpeechPageWidget(pages.speech), QStringLiteral("Speech"));
  tabs_->addTab(EmbosserPageWidget(pages.embosser), QStringLiteral("Embosser"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(buttons);
}

QCheckBox* SettingsSheet::AddCheck(Check check, const char* text, bool checked) {
  auto* box = new QCheckBox(QString::fromUtf8(text));
  box->setChecked(checked);
  checks_[check] = box;
  return box;
}

// A group of radio buttons under its title; the buttons' ids are the values 0, 1, 2.
QWidget* SettingsSheet::AddChoice(Choice choice, const char* title,
                                  std::initializer_list<const char*> texts, int chosen) {
  auto* box = new QGroupBox(QString::fromUtf8(title));
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  int id = 0;
  for (const char* text : texts) {
    auto* button = new QRadioButton(QString::fromUtf8(text), box);
    button->setChecked(id == chosen);
    group->addButton(button, id++);
    layout->addWidget(button);
  }
  groups_[choice] = group;
  return box;
}

QWidget* SettingsSheet::GeneralPageWidget(const GeneralPage& page) {
  auto* widget = new QWidget;
  auto* layout = new QVBoxLayout(widget);
  layout->addWidget(AddCheck(LoadWorkspace, "Load last &workspace at startup", page.loadWorkspace));
  layout->addWidget(AddCheck(Sounds, "Use &sounds", page.sounds));
  layout->addWidget(AddCheck(IncludeUncleared, "Include &uncleared transactions in summaries",
                             page.includeUncleared));
  auto* reconciling = new QGroupBox(QStringLiteral("Reconciling"));
  auto* inner = new QVBoxLayout(reconciling);
  inner->addWidget(AddCheck(UseBankPayName, "Use bank's &pay name", page.useBankPayName));
  inner->addWidget(AddCheck(UseBankItem, "Use Bank's &item", page.useBankItem));
  inner->addWidget(AddCheck(UseBankMemo, "Use bank's &memo", page.useBankMemo));
  inner->addWidget(AddCheck(UseBankDate, "Use bank's &date", page.useBankDate));
  layout->addWidget(reconciling);
  layout->addWidget(
      AddCheck(CreditsBeforeDebits, "Insert &credits before debits", page.creditsBeforeDebits));
  layout->addWidget(AddCheck(HighContrast, "&High contrast", page.highContrast));
  layout->addStretch();
  return widget;
}

QWidget* SettingsSheet::SpeechPageWidget(const SpeechPage& page) {
  auto* widget = new QWidget;
  auto* layout = new QVBoxLayout(widget);
  layout->addWidget(AddChoice(HeadingMode, "Speak headings",
                              {"&Before cell", "&After cell", "&Never"},
                              static_cast<int>(page.headingMode)));
  layout->addWidget(AddChoice(UpDownNavigation, "Up/down navigation",
                              {"Speak &cell", "Speak &line"}, page.highlightRow));
  layout->addWidget(AddCheck(MoneyInWords, "Speak amounts as &money", page.moneyInWords));
  layout->addWidget(AddCheck(BrailleDisplay, "Show on braille &display", page.brailleDisplay));
  layout->addStretch();
  return widget;
}

QWidget* SettingsSheet::EmbosserPageWidget(const EmbosserPage& page) {
  auto* widget = new QWidget;
  auto* layout = new QVBoxLayout(widget);
  layout->addWidget(
      AddChoice(LeftMargin, "Left margin", {"0", "2"}, static_cast<int>(page.leftMarginType)));
  layout->addWidget(
      AddChoice(LineLength, "Line length", {"34", "42"}, static_cast<int>(page.lineLengthType)));
  layout->addWidget(AddChoice(LinesPerPage, "Lines per page", {"25", "27"},
                              static_cast<int>(page.linesPerPageType)));
  layout->addStretch();
  return widget;
}

SettingsPages SettingsSheet::Pages() const {
  auto checked = [this](Check check) { return checks_[check]->isChecked(); };
  auto chosen = [this](Choice choice, auto given) {
    const int id = groups_[choice]->checkedId();
    return id < 0 ? given : static_cast<decltype(given)>(id);
  };
  SettingsPages pages = given_;
  pages.general = {checked(LoadWorkspace),    checked(Sounds),
                   checked(IncludeUncleared), checked(UseBankPayName),
                   checked(UseBankItem),      checked(UseBankMemo),
                   checked(UseBankDate),      checked(CreditsBeforeDebits),
                   checked(HighContrast)};
  SpeechPage& speech = pages.speech;
  speech.headingMode = chosen(HeadingMode, speech.headingMode);
  speech.highlightRow = chosen(UpDownNavigation, speech.highlightRow);
  speech.moneyInWords = checked(MoneyInWords);
  speech.brailleDisplay = checked(BrailleDisplay);
  EmbosserPage& embosser = pages.embosser;
  embosser.leftMarginType = chosen(LeftMargin, embosser.leftMarginType);
  embosser.lineLengthType = chosen(LineLength, embosser.lineLengthType);
  embosser.linesPerPageType = chosen(LinesPerPage, embosser.linesPerPageType);
  return pages;
}

}  // namespace kexa
