#include "ui/dialogs/results_dialog.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include "support/scripted_ui.h"
#include "support/test_application.h"
#include "support/transcript.h"

namespace kexa {
namespace {

std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

class ResultsDialogTest : public testing::Test {
 protected:
  void Open(std::optional<int> startingLine) {
    dialog = std::make_unique<ResultsDialog>(
        ResultsRequest{"Category Summary", Lines(80), startingLine}, ui, nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->Text()->setFocus();
    QApplication::processEvents();
  }
  int CaretLine() const { return dialog->Text()->textCursor().blockNumber(); }
  int TopLine() const { return dialog->Text()->cursorForPosition(QPoint(2, 2)).blockNumber(); }

  QApplication& application = TestApplication();
  Transcript transcript;
  ScriptedUi ui{transcript};
  std::unique_ptr<ResultsDialog> dialog;
};

TEST_F(ResultsDialogTest, OpensWithTheStartingLineOnTop) {
  Open(40);
  EXPECT_EQ(dialog->windowTitle(), "Category Summary");
  EXPECT_TRUE(dialog->Text()->isReadOnly());
  EXPECT_EQ(dialog->Text()->document()->blockCount(), 81);  // the last line break ends a line
  EXPECT_EQ(CaretLine(), 40);
  EXPECT_EQ(TopLine(), 40);
}

TEST_F(ResultsDialogTest, WithoutAStartingLineTheCaretStartsTheText) {
  Open(std::nullopt);
  EXPECT_EQ(CaretLine(), 0);
  EXPECT_EQ(TopLine(), 0);
}

TEST_F(ResultsDialogTest, ComingBackToTheTextFindsTheCaretWhereItWas) {
  Open(10);
  QTest::keyClick(dialog->Text(), Qt::Key_Down);
  QTest::keyClick(dialog->Text(), Qt::Key_Down);
  EXPECT_EQ(CaretLine(), 12);
  dialog->CloseButton()->setFocus();
  QApplication::processEvents();
  dialog->Text()->moveCursor(QTextCursor::End);
  dialog->Text()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(CaretLine(), 12);
}

TEST_F(ResultsDialogTest, CtrlASelectsTheTextOnlyWhenItHasTheFocus) {
  Open(3);
  QTest::keyClick(dialog->Text(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(dialog->Text()->textCursor().selectedText().size(),
            dialog->Text()->toPlainText().size());
  EXPECT_TRUE(transcript.lines.empty());

  dialog->CloseButton()->setFocus();
  QApplication::processEvents();
  QTest::keyClick(dialog->CloseButton(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(transcript.lines, std::vector<std::string>{"beep"});
}

TEST_F(ResultsDialogTest, CloseEndsTheDialog) {
  Open(std::nullopt);
  QTest::mouseClick(dialog->CloseButton(), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
}  // namespace kexa
