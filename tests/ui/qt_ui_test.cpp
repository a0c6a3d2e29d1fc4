#include "ui/dialogs/qt_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <fstream>
#include <sstream>

#include "contracts/register_font.h"
#include "speech/file_trace.h"
#include "support/speech_doubles.h"
#include "support/temp_folder.h"
#include "support/test_application.h"
#include "ui/dialog_driver.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

class QtUiTest : public ::testing::Test {
 protected:
  QtUiTest() { TestApplication(); }

  RecordingSoundPlayer bell;
  QtUi ui{&bell, "bell.oga"};
};

TEST_F(QtUiTest, AQuestionIsTitledWithTheProgramAndAnsweredByItsButtons) {
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  WhenShown<QMessageBox>([&](QMessageBox& box) {
    title = box.windowTitle();
    icon = box.icon();
    for (QAbstractButton* button : box.buttons()) buttons << button->text();
    box.button(QMessageBox::No)->click();
  });
  EXPECT_EQ(ui.Ask("Save changes to home.kxf?", MessageButtons::YesNoCancel), MessageAnswer::No);
  EXPECT_EQ(title, "Kexa");
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(buttons.size(), 3);
}

TEST_F(QtUiTest, AQuestionThatWouldWriteOverSomethingHasNoAsItsDefault) {
  std::vector<QMessageBox::StandardButton> defaults;
  auto pressEnter = [&defaults](QMessageBox& box) {
    defaults.push_back(box.standardButton(box.defaultButton()));
    box.defaultButton()->click();
  };
  MessageBoxRequest question{"Save anyway and replace those changes?", MessageButtons::YesNo,
                             MessageIcon::Question};
  WhenShown<QMessageBox>(pressEnter);
  EXPECT_EQ(ui.ShowMessageBox(question), MessageAnswer::Yes);
  question.noByDefault = true;
  WhenShown<QMessageBox>(pressEnter);
  EXPECT_EQ(ui.ShowMessageBox(question), MessageAnswer::No);
  EXPECT_THAT(defaults, ElementsAre(QMessageBox::Yes, QMessageBox::No));
}

TEST_F(QtUiTest, AFailureIsShownAsPlainTextWithOk) {
  QString text;
  WhenShown<QMessageBox>([&](QMessageBox& box) {
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    text = box.text();
    box.reject();
  });
  ui.ShowMessage("Unable to open <b>x</b>.kxf");
  EXPECT_EQ(text, "Unable to open <b>x</b>.kxf");
}

// The font dialog's lists are named by ear as the labels heading their columns.
TEST_F(QtUiTest, TheFontDialogsListsAreNamedAsTheirLabels) {
  QStringList names;
  WhenShown<QFontDialog>([&](QFontDialog& dialog) {
    for (const QListView* list : dialog.findChildren<QListView*>()) names << list->accessibleName();
    dialog.reject();
  });
  EXPECT_EQ(ui.ChooseFont(RegisterFont{}), std::nullopt);
  EXPECT_TRUE(names.contains("Size")) << names.join(", ").toStdString();
  EXPECT_TRUE(names.contains("Font")) << names.join(", ").toStdString();
}

TEST_F(QtUiTest, TheBeepPlaysTheBellAndIsTraced) {
  TempFolder folder("qt-ui-beep");
  const std::string path = (folder.Path() / "trace").string();
  FileTrace trace(path);
  ui.SetTrace(&trace);
  ui.Beep();
  EXPECT_THAT(bell.played, ElementsAre("bell.oga"));
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  EXPECT_EQ(text.str(), "beep\n");
}

TEST_F(QtUiTest, TheOpenDialogHasTheRequestsFiltersFolderAndExtension) {
  TempFolder folder("qt-ui-open");
  std::ofstream((folder.Path() / "home.kxf").string()) << "x";
  std::ofstream((folder.Path() / "card.kxf").string()) << "x";
  FileDialogRequest request;
  request.title = "Open";
  request.filters = {{"Kexa Files (*.kxf)", "*.kxf"}, {"All Files (*.*)", "*.*"}};
  request.defaultExtension = "kxf";
  request.folder = folder.Path().string();
  request.multiple = true;
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.nameFilters(), QStringList({"Kexa Files (*.kxf)", "All Files (*)"}));
    EXPECT_EQ(dialog.defaultSuffix(), "kxf");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
    EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder.Path().string());
    dialog.selectFile("\"home.kxf\" \"card.kxf\"");
    static_cast<QDialog&>(dialog).accept();
  });
  const std::vector<std::string> chosen = ui.ShowOpenDialog(request);
  EXPECT_THAT(chosen, ElementsAre((folder.Path() / "home.kxf").string(),
                                  (folder.Path() / "card.kxf").string()));
}

TEST_F(QtUiTest, ACancelledSaveDialogChoosesNothing) {
  FileDialogRequest request;
  request.title = "Save As";
  request.fileName = "Account1.kxf";
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    dialog.reject();
  });
  EXPECT_EQ(ui.ShowSaveDialog(request), std::nullopt);
}

TEST(NameFilterTest, WindowsPatternsBecomeQtOnes) {
  EXPECT_EQ(NameFilterOf({"QIF Files (*.qif)", "*.qif"}), "QIF Files (*.qif)");
  EXPECT_EQ(NameFilterOf({"All Files (*.*)", "*.*"}), "All Files (*)");
  EXPECT_EQ(NameFilterOf({"Text", "*.txt;*.csv"}), "Text (*.txt *.csv)");
}

}  // namespace
}  // namespace kexa
