#include "ui/shell/command_keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "ui/frame_fixture.h"
#include "ui/shell/key_translation.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(KeyTranslationTest, QtKeysBecomeTheProgramsKeys) {
  struct Case {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {Qt::Key_Down, Qt::NoModifier, Key::Plain(KeyCode::Down)},
      {Qt::Key_A, Qt::ShiftModifier, Key::Shift(KeyCode::A)},
      {Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier, Key{KeyCode::T, true, true, false}},
      {Qt::Key_Backtab, Qt::NoModifier, Key::Shift(KeyCode::Tab)},
      {Qt::Key_Enter, Qt::KeypadModifier, Key::Plain(KeyCode::Enter)},
      {Qt::Key_Return, Qt::AltModifier, Key::Alt(KeyCode::Enter)},
      {Qt::Key_F12, Qt::ControlModifier, Key::Ctrl(KeyCode::F12)},
      {Qt::Key_7, Qt::NoModifier, Key::Plain(KeyCode::Digit7)},
      {Qt::Key_Menu, Qt::NoModifier, Key::Plain(KeyCode::ContextMenu)},
      {Qt::Key_Shift, Qt::ShiftModifier, std::nullopt},
      {Qt::Key_Exclam, Qt::ShiftModifier, std::nullopt},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers);
    EXPECT_EQ(KeyFromEvent(event), c.key) << c.qtKey;
  }
}

class CommandKeysTest : public FrameTest {};

TEST_F(CommandKeysTest, AnAcceleratorRunsItsEnabledCommandAndNeverReachesTheGrid) {
  GridTableView& view = OpenGridWindow();
  application.disabled = {CommandId::FileOpen};
  QTest::keyClick(&view, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(&view, Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(&view, Qt::Key_A, Qt::ShiftModifier);
  QTest::keyClick(&view, Qt::Key_Tab);
  EXPECT_THAT(application.runs, ElementsAre(57600));
  EXPECT_THAT(gridEvents.events, IsEmpty());
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(gridEvents.keys, std::vector<Key>{Key::Plain(KeyCode::Down)});
}

TEST_F(CommandKeysTest, KeysWorkWithoutAnAccountWindow) {
  QTest::keyClick(frame.get(), Qt::Key_F8);
  QTest::keyClick(frame->menuBar(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_THAT(application.runs, ElementsAre(32854, 57600));
}

// Escape from a menu leaves the bar walked from the keyboard; the next Escape is the
// bar's, which gives the keys back to the grid, not the register's own Escape.
TEST_F(CommandKeysTest, AMenuBarWalkedFromTheKeyboardKeepsItsKeys) {
  GridTableView& view = OpenGridWindow();
  application.handled.insert(CommandId::EscapeKey);
  QTest::keyClick(&view, Qt::Key_O, Qt::AltModifier);
  auto* options = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(options, nullptr);
  QTest::keyClick(options, Qt::Key_Escape);
  ASSERT_TRUE(frame->menuBar()->hasFocus());
  QTest::keyClick(frame->menuBar(), Qt::Key_Escape);
  EXPECT_THAT(application.runs, IsEmpty());
  EXPECT_TRUE(view.hasFocus());
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_THAT(application.runs, ElementsAre(32816));
}

TEST_F(CommandKeysTest, ADialogKeepsItsKeys) {
  QDialog dialog(frame.get());
  auto* edit = new QLineEdit(&dialog);
  dialog.show();
  QTest::keyClick(edit, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClicks(edit, "Ab");
  EXPECT_THAT(application.runs, IsEmpty());
  EXPECT_EQ(edit->text(), "Ab");
}

TEST_F(CommandKeysTest, AnAcceleratorKeyOverridesShortcuts) {
  GridTableView& view = OpenGridWindow();
  QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_F7, Qt::ControlModifier);
  override.ignore();
  QCoreApplication::sendEvent(&view, &override);
  EXPECT_FALSE(override.isAccepted());
  // Ctrl+F4 is the account window's own key.
  for (const Qt::Key key : {Qt::Key_S, Qt::Key_F4}) {
    QKeyEvent accelerator(QEvent::ShortcutOverride, key, Qt::ControlModifier);
    accelerator.ignore();
    QCoreApplication::sendEvent(&view, &accelerator);
    EXPECT_TRUE(accelerator.isAccepted()) << key;
  }
  EXPECT_THAT(application.runs, IsEmpty());
}

}  // namespace
}  // namespace kexa
