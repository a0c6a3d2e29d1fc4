// The program's side of the speech engine, on the real libsona with no sound server: the
// texts of one turn and the trace of what was heard, the voice dialog over the main
// window, the information text and the manual's folder.
#include "ui/shell/speech_outputs.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#include "platform/speech/speech_engine_library.h"
#include "support/quiet_sona.h"
#include "support/test_application.h"

namespace kexa {
namespace {

class SonaSpeechEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("KEXA_TRACE", tracePath_.toLocal8Bit().constData(), 1);
    ASSERT_EQ(library_.Load(reinterpret_cast<std::intptr_t>(&mainWindow_)), std::nullopt);
  }
  void TearDown() override { unsetenv("KEXA_TRACE"); }

  // The trace once it holds `count` lines, or after 10 s.
  QStringList TraceLines(int count) {
    QStringList lines;
    for (int i = 0; i < 100 && lines.size() < count; ++i) {
      QTest::qWait(100);
      QFile trace(tracePath_);
      if (trace.open(QIODevice::ReadOnly)) {
        lines = QString::fromUtf8(trace.readAll()).split('\n', Qt::SkipEmptyParts);
      }
    }
    return lines;
  }

  void WriteManual() {
    ASSERT_TRUE(QDir(program_.path()).mkdir(QStringLiteral("kx_doc")));
    QFile start(program_.path() + "/kx_doc/index.html");
    ASSERT_TRUE(start.open(QIODevice::WriteOnly));
    start.write("<html><head><title>Kexa Manual</title></head><body>Start</body></html>");
  }

  QApplication& application_ = TestApplication();
  QuietSona sona_;
  QTemporaryDir program_;
  QString tracePath_ = program_.path() + "/trace.txt";
  QWidget mainWindow_;
  SpeechEngineLibrary library_{{KEXA_SONA_LIBRARY}};
  SonaSpeechEngine engine_{library_, program_.path().toStdString() + "/kx_doc"};
};

// With no sound server a text is heard once its duration has passed.
TEST_F(SonaSpeechEngineTest, ATurnsPositionComesLastAndTheTraceSaysWhatWasHeard) {
  engine_.Speak("-40.00 Grocer", SpeechKind::Position);
  engine_.Speak("register", SpeechKind::Message);
  QCoreApplication::processEvents();
  engine_.Speak("bank", SpeechKind::Message);
  EXPECT_EQ(TraceLines(2), (QStringList{"cut register. -40.00 Grocer", "heard bank"}));
}

TEST_F(SonaSpeechEngineTest, TheVoiceDialogOpensOverTheMainWindowOrAlone) {
  for (QWidget* window : {&mainWindow_, static_cast<QWidget*>(nullptr)}) {
    engine_.SetMainWindow(window);
    std::optional<QWidget*> parent;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      parent = dialog->parentWidget();
      dialog->reject();
    });
    engine_.AdjustVoice();
    EXPECT_EQ(parent, window);
  }
}

TEST_F(SonaSpeechEngineTest, InformationTextNamesTheEngineAndItsVoice) {
  const std::string text = engine_.Information();
  EXPECT_EQ(text.rfind("Sona speech engine", 0), 0u) << text;
  EXPECT_NE(text.find("voice"), std::string::npos) << text;
}

TEST_F(SonaSpeechEngineTest, HelpOpensTheManualOfTheProgramFolder) {
  EXPECT_NE(engine_.OpenHelp(), 0);
  WriteManual();
  EXPECT_EQ(engine_.OpenHelp(), 0);
}

TEST_F(SonaSpeechEngineTest, WithoutTheEngineEveryCallFails) {
  library_.Unload();
  EXPECT_EQ(engine_.AdjustVoice(), -1);
  EXPECT_EQ(engine_.OpenHelp(), -1);
  EXPECT_EQ(engine_.Information(), "");
}

}  // namespace
}  // namespace kexa
