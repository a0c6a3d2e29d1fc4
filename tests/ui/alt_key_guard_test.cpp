#include "ui/shell/alt_key_guard.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "support/scripted_ui.h"
#include "support/test_application.h"

namespace kexa {
namespace {

using Texts = std::vector<std::string>;

// Whatever text field has the focus, an Alt key no label claimed leaves its text alone.
TEST(AltKeyGuardTest, AnUnclaimedAltKeyBeepsAndTypesNothingInAnyTextField) {
  TestApplication();
  Transcript transcript;
  ScriptedUi ui{transcript};
  AltKeyGuard guard(ui);
  QLineEdit line(QStringLiteral("Gas Station"));
  QPlainTextEdit memo(QStringLiteral("Oil change"));
  for (QWidget* field : {static_cast<QWidget*>(&line), static_cast<QWidget*>(&memo)}) {
    SCOPED_TRACE(field->metaObject()->className());
    transcript.lines.clear();
    line.selectAll();
    memo.selectAll();
    QTest::keyClick(field, Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(field, Qt::Key_5, Qt::AltModifier);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(line.text(), "Gas Station");
    EXPECT_EQ(memo.toPlainText(), "Oil change");
    EXPECT_EQ(transcript.lines, (Texts{"beep", "beep"}));
  }
  QTest::keyClick(&line, Qt::Key_X);
  EXPECT_EQ(line.text(), "x");
}

}  // namespace
}  // namespace kexa
