#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "contracts/column_layout_editor.h"
#include "contracts/settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "support/test_application.h"
#include "ui/dialog_driver.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/column_layout_dialog.h"
#include "ui/dialogs/replace_file_dialog.h"
#include "ui/dialogs/select_folder_dialog.h"
#include "ui/dialogs/settings_sheet.h"

namespace kexa {
namespace {

class SettingsDialogsTest : public ::testing::Test {
 protected:
  // Mnemonics and Ctrl+Tab reach only the active window.
  static void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // A mnemonic clicks its button a moment later.
  static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    if (modifiers == Qt::AltModifier) QTest::qWait(200);
  }

  QApplication& application = TestApplication();
  Transcript transcript;
  ScriptedUi ui{transcript};
};

TEST_F(SettingsDialogsTest, TheSheetShowsThreePagesWithTheirLabelsAndValues) {
  Settings settings;
  settings.highlightRow = 3;
  settings.headingMode = kexa::HeadingMode::BeforeCell;
  settings.lineLengthType = LineLengthType::Cells42;
  SettingsSheet sheet(PagesFromSettings(settings), nullptr);

  EXPECT_EQ(sheet.windowTitle(), "Settings");
  ASSERT_EQ(sheet.Tabs()->count(), 3);
  EXPECT_EQ(sheet.Tabs()->tabText(0), "General");
  EXPECT_EQ(sheet.Tabs()->tabText(1), "Speech");
  EXPECT_EQ(sheet.Tabs()->tabText(2), "Embosser");
  EXPECT_EQ(sheet.CheckBox(SettingsSheet::LoadWorkspace)->text(),
            "Load last &workspace at startup");
  EXPECT_EQ(sheet.CheckBox(SettingsSheet::UseBankItem)->text(), "Use Bank's &item");
  EXPECT_TRUE(sheet.CheckBox(SettingsSheet::Sounds)->isChecked());
  EXPECT_EQ(sheet.Group(SettingsSheet::HeadingMode)->checkedButton()->text(), "&Before cell");
  EXPECT_EQ(sheet.Group(SettingsSheet::UpDownNavigation)->checkedButton()->text(), "Speak &line");
  EXPECT_EQ(sheet.Group(SettingsSheet::LineLength)->checkedButton()->text(), "42");
  EXPECT_EQ(sheet.Pages().speech.highlightRow, 1);
}

TEST_F(SettingsDialogsTest, KeysChangeThePagesValues) {
  SettingsSheet sheet(PagesFromSettings(Settings{}), nullptr);
  ShowActive(sheet);
  Press(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), sheet.CheckBox(SettingsSheet::Sounds));
  Press(Qt::Key_Tab, Qt::ControlModifier);
  QAbstractButton* never = sheet.Group(SettingsSheet::HeadingMode)->button(2);
  Press(Qt::Key_N, Qt::AltModifier);
  Press(Qt::Key_M, Qt::AltModifier);

  const SettingsPages pages = sheet.Pages();
  EXPECT_EQ(sheet.Tabs()->currentIndex(), 1);
  EXPECT_TRUE(never->isChecked());
  EXPECT_FALSE(pages.general.sounds);
  EXPECT_EQ(pages.speech.headingMode, kexa::HeadingMode::Never);
  EXPECT_EQ(sheet.CheckBox(SettingsSheet::MoneyInWords)->text(), "Speak amounts as &money");
  EXPECT_TRUE(pages.speech.moneyInWords);
  EXPECT_TRUE(pages.speech.brailleDisplay);
  EXPECT_TRUE(pages.general.loadWorkspace);
}

TEST_F(SettingsDialogsTest, AStoredChoiceOutOfRangeStaysUnlessOneIsChosen) {
  Settings settings;
  settings.headingMode = static_cast<kexa::HeadingMode>(7);
  SettingsSheet sheet(PagesFromSettings(settings), nullptr);
  EXPECT_EQ(sheet.Group(SettingsSheet::HeadingMode)->checkedButton(), nullptr);
  EXPECT_EQ(sheet.Pages().speech.headingMode, static_cast<kexa::HeadingMode>(7));
}

class ColumnLayoutDialogTest : public SettingsDialogsTest {
 protected:
  QString Line(int row) { return dialog.List()->item(row)->text(); }

  ColumnLayoutEditor editor{ColumnLayout()};
  ColumnLayoutDialog dialog{editor, ui, nullptr};
};

TEST_F(ColumnLayoutDialogTest, TheSpaceBarSwitchesColumnsButNeverAmountOff) {
  dialog.show();
  QListWidget* list = dialog.List();
  list->setFocus();
  EXPECT_EQ(list->currentRow(), 0);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(transcript.lines, std::vector<std::string>{"beep"});
  EXPECT_EQ(Line(0), "Amount - ON");

  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(Line(1), "Pay Name - OFF");
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(editor.Changed());
}

TEST_F(ColumnLayoutDialogTest, MoveButtonsAreOfferedOnlyWhereTheLineCanGo) {
  EXPECT_FALSE(dialog.MoveUpButton()->isEnabled());
  EXPECT_TRUE(dialog.MoveDownButton()->isEnabled());
  EXPECT_EQ(dialog.MoveUpButton()->text(), "Move &Up");
  EXPECT_EQ(dialog.DefaultsButton()->text(), "De&faults");

  dialog.MoveDownButton()->click();
  EXPECT_EQ(Line(1), "Amount - ON");
  EXPECT_EQ(dialog.List()->currentRow(), 1);
  EXPECT_TRUE(dialog.MoveUpButton()->isEnabled());

  dialog.List()->setCurrentRow(8);
  EXPECT_FALSE(dialog.MoveDownButton()->isEnabled());
  dialog.DefaultsButton()->click();
  EXPECT_EQ(Line(0), "Amount - ON");
  EXPECT_EQ(Line(1), "Pay Name - ON");
}

TEST_F(ColumnLayoutDialogTest, TheListHasItsLabelAndCaption) {
  EXPECT_EQ(dialog.windowTitle(), "Column Layout");
  const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0]->text(), "&Columns");
  EXPECT_EQ(labels[0]->buddy(), dialog.List());
}

TEST_F(SettingsDialogsTest, SelectFolderTakesOnlyAnExistingFolder) {
  TempFolder temp("select-folder");
  SelectFolderDialog dialog(
      {"Backup Files", "Enter the folder where the files will be backed up:",
       "Select the folder where the files will be backed up.", (temp.Path() / "missing").string()},
      ui, nullptr);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Backup Files");
  EXPECT_EQ(dialog.BrowseButton()->text(), "&Browse For Folder...");
  const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0]->buddy(), dialog.FolderField());

  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(transcript.lines, std::vector<std::string>{"message: Invalid folder name."});

  dialog.FolderField()->setText(QString::fromStdString(temp.Path().string()));
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Folder().toStdString(), temp.Path().string());
}

// The folder offered is selected as the dialog opens: typing a folder replaces it.
TEST_F(SettingsDialogsTest, SelectFolderTypingReplacesTheFolderOffered) {
  SelectFolderDialog dialog({"Restore Files", "", "", "/home/ann"}, ui, nullptr);
  OpenForKeys(dialog);
  ASSERT_EQ(QApplication::focusWidget(), dialog.FolderField());
  QTest::keyClicks(dialog.FolderField(), "/media/usb");
  EXPECT_EQ(dialog.Folder(), "/media/usb");
}

TEST_F(SettingsDialogsTest, SelectFolderKeepsItsOwnCaptionAndLabelWhenGivenNone) {
  SelectFolderDialog dialog({}, ui, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Select Folder");
  EXPECT_EQ(dialog.findChildren<QLabel*>()[0]->text(), "&Folder:");
}

TEST_F(SettingsDialogsTest, ReplaceFileClosesWithTheButtonPressed) {
  for (ReplaceFileAnswer answer : {ReplaceFileAnswer::Yes, ReplaceFileAnswer::YesToAll,
                                   ReplaceFileAnswer::No, ReplaceFileAnswer::Cancel}) {
    ReplaceFileDialog dialog("/home/ann/Documents/Kexa/checking.kxf", nullptr);
    dialog.Button(answer)->click();
    EXPECT_EQ(dialog.Answer(), answer);
  }
  ReplaceFileDialog dialog("checking.kxf", nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Replace File");
  EXPECT_TRUE(dialog.Button(ReplaceFileAnswer::Yes)->isDefault());
  EXPECT_EQ(dialog.Button(ReplaceFileAnswer::YesToAll)->text(), "Yes to &All");
  QStringList texts;
  for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  EXPECT_EQ(texts, QStringList({"The file 'checking.kxf' already exists.",
                                "Do you want to replace this file?"}));
  ShowActive(dialog);
  Press(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(dialog.Answer(), ReplaceFileAnswer::YesToAll);
}

TEST_F(SettingsDialogsTest, AboutShowsTheVersionAndTheEnginesText) {
  AboutDialog dialog({"Kexa version 2.1.0.15", "Sona 1.0 with eSpeak NG"}, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "About Kexa");
  EXPECT_EQ(dialog.VersionLabel()->text(), "Kexa version 2.1.0.15");
  EXPECT_EQ(dialog.EngineLabel()->text(), "Sona 1.0 with eSpeak NG");
  EXPECT_EQ(dialog.EngineLabel()->focusPolicy(), Qt::StrongFocus);
}

}  // namespace
}  // namespace kexa
