#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <fstream>
#include <memory>

#include "contracts/user_folders.h"
#include "platform/posix/posix_file_copier.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_folders.h"
#include "printing/check_template_names.h"
#include "printing/check_templates.h"
#include "support/document_fixture.h"
#include "support/map_environment.h"
#include "support/temp_folder.h"
#include "support/test_application.h"
#include "ui/check_templates/calibrate_check_dialog.h"
#include "ui/check_templates/more_check_templates_dialog.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Check templates on disk in a home folder of the test's own, a sample payment, and the
// names the save prompt answers with, in turn.
class CheckTemplateDialogsTest : public ::testing::Test {
 protected:
  CheckTemplateDialogsTest() {
    environment.variables["HOME"] = home.Path().string();
    sample.payee = "City Water";
    sample.amount = -1234.56_money;
    sample.date = DocumentFixture::March(9);
  }

  std::string Folder() { return templates.TemplateFolder(); }
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(Folder() + "/" + name, std::ios::binary) << bytes;
  }
  std::vector<std::string> Lines() { return std::move(fixture.io.transcript.lines); }

  std::unique_ptr<CalibrateCheckDialog> Calibrate(const std::string& name) {
    CheckTemplate layout;
    EXPECT_TRUE(templates.LoadCheckTemplate(name, layout));
    auto dialog = std::make_unique<CalibrateCheckDialog>(
        sample, TemplateChoice{layout, name, false},
        CalibrationParts{fixture.calendar, templates, fixture.io.ui, fixture.io.services, 15.0,
                         [this](const CheckTemplate& printed) { prints.push_back(printed); },
                         [this](const std::string& proposed) { return Prompt(proposed); }},
        nullptr);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->activateWindow();
    return dialog;
  }

  std::unique_ptr<MoreCheckTemplatesDialog> More(TemplateChoice choice) {
    auto dialog = std::make_unique<MoreCheckTemplatesDialog>(
        std::move(choice), templates, fixture.io.ui,
        [this](const std::string& proposed) { return Prompt(proposed); }, nullptr);
    dialog->show();
    return dialog;
  }

  std::optional<std::string> Prompt(const std::string& proposed) {
    proposals.push_back(proposed);
    if (names.empty()) return std::nullopt;
    std::optional<std::string> name = names.front();
    names.pop_front();
    return name;
  }

  static std::vector<std::string> Entries(const QListWidget& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.count(); ++i) entries.push_back(list.item(i)->text().toStdString());
    return entries;
  }

  QApplication& application = TestApplication();
  TempFolder home{"check-templates"};
  MapEnvironment environment;
  DocumentFixture fixture;
  PosixFileSystem files;
  PosixFolders folders;
  PosixFileCopier copier;
  UserFolders userFolders{folders, files, environment, "/opt/kexa", fixture.io.ui};
  CheckTemplates templates{files, folders, copier, userFolders, fixture.io.ui};
  Transaction sample;
  std::vector<CheckTemplate> prints;
  std::deque<std::optional<std::string>> names;
  std::vector<std::string> proposals;
};

TEST_F(CheckTemplateDialogsTest, ShowsTheSampleOnTheTemplatesFields) {
  auto dialog = Calibrate("*Wallet");
  EXPECT_EQ(dialog->windowTitle(), "Calibrate Check - [*Wallet]");
  EXPECT_EQ(dialog->Field(CheckField::Date)->text(), "03/09/24");
  EXPECT_EQ(dialog->Field(CheckField::Amount)->text(), "1,234.56");
  EXPECT_EQ(dialog->Field(CheckField::Words)->text(),
            "One Thousand Two Hundred Thirty-Four and 56/100");
  EXPECT_EQ(dialog->OffsetRightEdit()->text(), "0.00\"");
  const int edge = 275 - dialog->Field(CheckField::Amount)->x();  // 6195 twips at 2/3 scale
  EXPECT_GE(edge, 0);
  EXPECT_EQ(dialog->Field(CheckField::Amount)->y(), 77 - edge);
}

// Each field's name, as heard, is shown just above it.
TEST_F(CheckTemplateDialogsTest, EachFieldIsNamedOnScreenAsByEar) {
  auto dialog = Calibrate("*Wallet");
  for (CheckField id : {CheckField::Date, CheckField::PayName, CheckField::Amount,
                        CheckField::Words, CheckField::Memo}) {
    const QLineEdit* field = dialog->Field(id);
    const QLabel* shown = nullptr;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->text() == field->accessibleName()) shown = label;
    }
    ASSERT_NE(shown, nullptr) << field->accessibleName().toStdString();
    EXPECT_EQ(shown->x(), field->x());
    EXPECT_LE(shown->geometry().bottom(), field->y());
  }
}

TEST_F(CheckTemplateDialogsTest, KeysMoveAndSizeTheFocusedFieldOrBeepAtTheEdge) {
  auto dialog = Calibrate("*Wallet");
  QLineEdit* amount = dialog->Field(CheckField::Amount);
  amount->setFocus();
  const QRect before = amount->geometry();
  const int s = dialog->KeyboardStep();
  QTest::keyClick(amount, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(amount, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(amount, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(amount->geometry(), before.translated(s, s).adjusted(0, 0, s, 0));
  EXPECT_EQ(dialog->windowTitle(), "Calibrate Check - [*Wallet*]");
  EXPECT_THAT(dialog->StatusLine()->text().toStdString(),
              testing::MatchesRegex("Right: 4\\.3.\", Down: 0\\.8.\", Width: 1\\.1.\""));

  QLineEdit* words = dialog->Field(CheckField::Words);  // 210 twips from the left edge
  words->setFocus();
  QTest::keyClick(words, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(words, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_THAT(Lines(), ElementsAre("beep"));
  EXPECT_GE(words->x(), 0);
  dialog->OffsetRightEdit()->setFocus();
  EXPECT_EQ(dialog->StatusLine()->text(), "");
}

TEST_F(CheckTemplateDialogsTest, EachMoveSaysTheStatusLineToTheVoiceThatReads) {
  auto dialog = Calibrate("*Wallet");
  QLineEdit* amount = dialog->Field(CheckField::Amount);
  amount->setFocus();
  Lines();
  QTest::keyClick(amount, Qt::Key_Right, Qt::ShiftModifier);  // the voice is off: not heard
  EXPECT_THAT(Lines(), IsEmpty());
  fixture.io.services.SetSelfVoicingHook(true);
  QTest::keyClick(amount, Qt::Key_Down, Qt::ShiftModifier);
  const std::string moved = dialog->StatusLine()->text().toStdString();
  EXPECT_THAT(moved, testing::StartsWith("Right: 4.3"));
  EXPECT_THAT(Lines(), ElementsAre("spoken: " + moved));
  fixture.io.services.SetSelfVoicingHook(false);
  fixture.io.screenReader.running = true;
  QTest::keyClick(amount, Qt::Key_Right, Qt::AltModifier);
  EXPECT_THAT(Lines(), ElementsAre("reader: " + dialog->StatusLine()->text().toStdString()));
}

TEST_F(CheckTemplateDialogsTest, TheMouseDragsAFieldInsideTheDialogAndSizesItAtItsRightEdge) {
  auto dialog = Calibrate("*Wallet");
  QLineEdit* payee = dialog->Field(CheckField::PayName);
  const QRect before = payee->geometry();
  QTest::mousePress(payee, Qt::LeftButton, {}, QPoint(10, 5));
  QTest::mouseMove(payee, QPoint(30, 15));
  QTest::mouseRelease(payee, Qt::LeftButton, {}, QPoint(30, 15));
  EXPECT_EQ(payee->geometry(), before.translated(20, 10));
  EXPECT_EQ(dialog->windowTitle(), "Calibrate Check - [*Wallet*]");
  EXPECT_TRUE(dialog->StatusLine()->text().startsWith("Right: "));

  QTest::mousePress(payee, Qt::LeftButton, {}, QPoint(10, 5));
  QTest::mouseMove(payee, QPoint(-2000, -2000));
  QTest::mouseRelease(payee, Qt::LeftButton, {}, QPoint(-2000, -2000));
  EXPECT_EQ(payee->pos(), QPoint(0, 0));

  const int width = payee->width();
  QTest::mousePress(payee, Qt::LeftButton, {}, QPoint(width - 1, 5));
  QTest::mouseMove(payee, QPoint(width + 39, 5));
  QTest::mouseRelease(payee, Qt::LeftButton, {}, QPoint(width + 39, 5));
  EXPECT_EQ(payee->pos(), QPoint(0, 0));
  EXPECT_EQ(payee->width(), width + 39);  // the right edge is where the pointer is
}

TEST_F(CheckTemplateDialogsTest, OffsetsAreReadWhenTheFieldIsLeftAndKeptWithinTwentyInches) {
  auto dialog = Calibrate("*Wallet");
  QLineEdit* right = dialog->OffsetRightEdit();
  right->setFocus();
  right->selectAll();
  QTest::keyClicks(right, "25");
  dialog->OffsetDownEdit()->setFocus();
  EXPECT_EQ(right->text(), "20.00\"");
  QTest::keyClicks(dialog->OffsetDownEdit(), "abc");
  right->setFocus();
  EXPECT_EQ(dialog->OffsetDownEdit()->text(), "0.00\"");
  dialog->PrintButton()->click();
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].offsetRight, 28800);
  EXPECT_EQ(prints[0].offsetDown, 0);
  // Read back from the picture, to the nearest pixel of 22.5 twips.
  EXPECT_NEAR(prints[0].Field(CheckField::Words).left, 210, 12);
}

TEST_F(CheckTemplateDialogsTest, OkOnAChangedBuiltInSavesItsModifiedCopy) {
  auto dialog = Calibrate("*Business");
  QLineEdit* memo = dialog->Field(CheckField::Memo);
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_Up, Qt::ShiftModifier);
  dialog->accept();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(dialog->Choice().name, "Business (modified)");
  CheckTemplate saved;
  ASSERT_TRUE(templates.LoadCheckTemplate("Business (modified)", saved));
  EXPECT_EQ(saved, dialog->Choice().layout);
  EXPECT_LT(saved.Field(CheckField::Memo).top, 3705);
  EXPECT_EQ(BuiltInCheckTemplate("*Business")->Field(CheckField::Memo).top, 3705);
}

TEST_F(CheckTemplateDialogsTest, ListsEveryTemplateButUsesOnlyWholeFiles) {
  const std::string good = WriteCheckTemplate(*BuiltInCheckTemplate("*Large Print"));
  WriteFile("Home.kxc", good);
  WriteFile("Short.kxc", good.substr(0, 91));
  WriteFile("Other.kxc", std::string("\x00\x00\x02\x00", 4) + good.substr(4));
  WriteFile("notes.txt", good);
  auto dialog = More({DefaultCheckTemplate(), "*Wallet", false});
  EXPECT_THAT(Entries(*dialog->List()),
              ElementsAre("*Business", "*Large Print", "*Wallet", "Home", "Other", "Short"));
  EXPECT_EQ(dialog->List()->currentItem()->text(), "*Wallet");
  EXPECT_FALSE(dialog->DeleteButton()->isEnabled());

  dialog->List()->setCurrentRow(5);  // Short
  EXPECT_EQ(dialog->Choice().name, "*Wallet");
  EXPECT_EQ(dialog->Choice().layout, DefaultCheckTemplate());
  EXPECT_TRUE(dialog->DeleteButton()->isEnabled());
  dialog->List()->setCurrentRow(3);  // Home
  EXPECT_EQ(dialog->Choice().name, "Home");
  EXPECT_EQ(dialog->Choice().layout, BuiltInCheckTemplate("*Large Print"));
  EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(CheckTemplateDialogsTest, ChangesAreOfferedForSavingBeforeAnotherTemplateIsChosen) {
  CheckTemplate changed = DefaultCheckTemplate();
  changed.offsetDown = 720;
  auto dialog = More({changed, "*Wallet", true});
  fixture.io.ui.answers.push_back(MessageAnswer::Yes);
  dialog->List()->setCurrentRow(0);  // *Business
  EXPECT_THAT(Lines(), ElementsAre("question: Do you wish to save changes to '*Wallet'?"));
  CheckTemplate saved;
  ASSERT_TRUE(templates.LoadCheckTemplate("Wallet (modified)", saved));
  EXPECT_EQ(saved, changed);
  EXPECT_EQ(dialog->Choice().name, "*Business");
  EXPECT_FALSE(dialog->Choice().modified);
}

TEST_F(CheckTemplateDialogsTest, SaveAsCleansTheNameAndAsksBeforeReplacing) {
  WriteFile("Checks.kxc", WriteCheckTemplate(DefaultCheckTemplate()));
  CheckTemplate changed = DefaultCheckTemplate();
  changed.offsetRight = -360;
  auto dialog = More({changed, "*Wallet", true});
  names = {"  **Checks ", "C:\\x\\Home"};
  fixture.io.ui.answers.push_back(MessageAnswer::No);
  dialog->SaveAsButton()->click();
  EXPECT_THAT(proposals, ElementsAre("Wallet (modified)", "  **Checks "));
  EXPECT_THAT(Lines(), ElementsAre("question: Replace existing template?"));
  EXPECT_EQ(dialog->Choice().name, "Home");
  EXPECT_FALSE(dialog->Choice().modified);
  EXPECT_EQ(dialog->List()->currentItem()->text(), "Home");
  CheckTemplate saved;
  ASSERT_TRUE(templates.LoadCheckTemplate("Home", saved));
  EXPECT_EQ(saved, changed);
  ASSERT_TRUE(templates.LoadCheckTemplate("Checks", saved));
  EXPECT_EQ(saved, DefaultCheckTemplate());
}

TEST_F(CheckTemplateDialogsTest, DeleteRemovesTheFileAndLoadsTheNextEntry) {
  WriteFile("Home.kxc", WriteCheckTemplate(*BuiltInCheckTemplate("*Business")));
  WriteFile("Zed.kxc", WriteCheckTemplate(*BuiltInCheckTemplate("*Large Print")));
  auto dialog = More({*BuiltInCheckTemplate("*Business"), "Home", false});
  dialog->DeleteButton()->click();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Folder() + "/Home.kxc")));
  EXPECT_THAT(Entries(*dialog->List()), ElementsAre("*Business", "*Large Print", "*Wallet", "Zed"));
  EXPECT_EQ(dialog->Choice().name, "Zed");
  EXPECT_EQ(dialog->Choice().layout, BuiltInCheckTemplate("*Large Print"));
  dialog->DeleteButton()->click();
  EXPECT_EQ(dialog->Choice().name, "*Wallet");
  EXPECT_FALSE(dialog->DeleteButton()->isEnabled());
}

}  // namespace
}  // namespace kexa
