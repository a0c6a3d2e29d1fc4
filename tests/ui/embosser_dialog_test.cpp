#include "ui/printing/embosser_dialog.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "support/test_application.h"
#include "support/transcript.h"

namespace kexa {
namespace {

QString AccessibleName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The text of the label that names a field and passes its mnemonic on to it.
QString CaptionOf(QWidget* field) {
  for (QLabel* label : field->window()->findChildren<QLabel*>()) {
    if (label->buddy() == field) return label->text();
  }
  return {};
}

EmbosserChoice Offered(std::vector<std::string> printers) {
  EmbosserChoice choice;
  choice.printers = std::move(printers);
  if (!choice.printers.empty()) choice.printer = choice.printers.front();
  choice.toFile = choice.printers.empty();
  choice.fileName = "checking.kxf.brf";
  return choice;
}

class EmbosserDialogTest : public testing::Test {
 protected:
  void Open(const EmbosserChoice& choice) {
    dialog = std::make_unique<EmbosserDialog>(choice, ui, nullptr);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, key, modifiers);
  }

  QApplication& application = TestApplication();
  Transcript transcript;
  ScriptedUi ui{transcript};
  std::unique_ptr<EmbosserDialog> dialog;
};

TEST_F(EmbosserDialogTest, AnotherPrinterIsChosenFromTheKeyboard) {
  Open(Offered({"Braille", "Office"}));
  EXPECT_EQ(dialog->windowTitle(), "Emboss Register");
  EXPECT_EQ(CaptionOf(dialog->Printers()), "&Embosser:");
  EXPECT_EQ(AccessibleName(dialog->FileName()), "File name:");
  EXPECT_EQ(dialog->Printers()->currentText(), "Braille");
  EXPECT_FALSE(dialog->FileName()->isEnabled());
  dialog->Printers()->setFocus();
  Key(dialog->Printers(), Qt::Key_Down);
  ASSERT_TRUE(dialog->OkButton()->isEnabled());
  dialog->OkButton()->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog->Choice().toFile);
  EXPECT_EQ(dialog->Choice().printer, "Office");
}

TEST_F(EmbosserDialogTest, PrintingToAFileNeedsANameAndGivesItTheBrailleExtension) {
  Open(Offered({"Braille"}));
  Key(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);  // clicks after a moment
  ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->ToFile()->isChecked(); }, 2000));
  Key(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(dialog->FileName()->hasFocus());
  EXPECT_FALSE(dialog->Printers()->isEnabled());
  dialog->FileName()->clear();
  EXPECT_FALSE(dialog->OkButton()->isEnabled());
  QTest::keyClicks(dialog->FileName(), "march");
  EXPECT_TRUE(dialog->OkButton()->isEnabled());
  EXPECT_TRUE(dialog->Choice().toFile);
  EXPECT_EQ(dialog->Choice().fileName, "march.brf");
  dialog->FileName()->setText("march.txt");
  EXPECT_EQ(dialog->Choice().fileName, "march.txt");
  Key(dialog->FileName(), Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(EmbosserDialogTest, BrowseChoosesTheFileInASaveDialogForBrailleFiles) {
  Open(Offered({}));
  EXPECT_TRUE(dialog->ToFile()->isChecked());
  EXPECT_FALSE(dialog->ToFile()->isEnabled());
  ui.saveChoices.push_back(std::string("/home/ann/register.brf"));
  dialog->Browse()->click();
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].fileName, "checking.kxf.brf");
  EXPECT_EQ(ui.fileDialogs[0].defaultExtension, "brf");
  EXPECT_EQ(dialog->FileName()->text(), "/home/ann/register.brf");
  ui.saveChoices.push_back(std::nullopt);
  dialog->Browse()->click();
  EXPECT_EQ(dialog->FileName()->text(), "/home/ann/register.brf");
}

TEST_F(EmbosserDialogTest, AFileThatExistsIsReplacedOnlyWhenThePersonAgrees) {
  TempFolder folder("emboss-dialog");
  const std::string existing = (folder.Path() / "checking.kxf").string();
  std::ofstream(existing) << "{\r\n#ver 1.1\r\n}\r\n";
  Open(Offered({}));
  dialog->FileName()->setText(QString::fromStdString(existing));
  ui.answers = {MessageAnswer::No, MessageAnswer::Yes};
  dialog->OkButton()->click();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->FileName()->hasFocus());
  EXPECT_EQ(transcript.lines.back(),
            "question: " + existing + " already exists.\nDo you want to replace it?");
  dialog->OkButton()->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  dialog->FileName()->setText(QString::fromStdString((folder.Path() / "new.brf").string()));
  transcript.lines.clear();
  dialog->accept();
  EXPECT_TRUE(transcript.lines.empty());
}

}  // namespace
}  // namespace kexa
