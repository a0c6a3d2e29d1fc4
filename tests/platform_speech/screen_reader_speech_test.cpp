#include "platform/speech/screen_reader_speech.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>

#include "platform_speech/fake_speech_server.h"
#include "support/test_application.h"

namespace kexa {
namespace {

// The key pressed at `time`, as Qt hands it to the program: ShortcutOverride first, then
// KeyPress to the widget and to its parent.
void Press(QObject& widget, QObject& parent, int key, unsigned long long time) {
  for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
    QKeyEvent event(type, key, Qt::NoModifier);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(&widget, &event);
    QCoreApplication::sendEvent(&parent, &event);
  }
}

TEST(ScreenReaderSpeech, TextsOfOneTurnGoAsOneAndTheNextKeyStopsThem) {
  TestApplication();
  FakeSpeechServer server(true);
  ScreenReaderSpeech speech;
  QObject widget, parent;
  speech.Speak("Friday 03/01/24");
  speech.Speak("");
  speech.Speak("Trans 1 / 3");
  QCoreApplication::processEvents();
  ASSERT_EQ(server.Messages(2).size(), 2U);
  Press(widget, parent, Qt::Key_Down, 1000);
  speech.Speak("Splits Off");
  Press(widget, parent, Qt::Key_Down, 1000);  // the same press, passed on: keeps the text
  QCoreApplication::processEvents();
  EXPECT_EQ(server.Messages(4),
            (std::vector<std::string>{"PUNCTUATION most", "TEXT|Friday 03/01/24. Trans 1 / 3",
                                      "CANCEL", "TEXT|Splits Off"}));
}

// Texts given and not sent yet when a key comes are never sent.
TEST(ScreenReaderSpeech, AKeyInTheSameTurnDropsTheTextsNotSentYet) {
  TestApplication();
  FakeSpeechServer server(true);
  ScreenReaderSpeech speech;
  QObject widget, parent;
  speech.Speak("Register");
  Press(widget, parent, Qt::Key_Up, 2000);
  speech.Speak("Full view");
  QCoreApplication::processEvents();
  EXPECT_EQ(server.Messages(2), (std::vector<std::string>{"PUNCTUATION most", "TEXT|Full view"}));
}

}  // namespace
}  // namespace kexa
