#include "sona/sona_session.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "support/capture_output.h"
#include "support/hearing_record.h"
#include "support/test_application.h"

namespace kexa {
namespace {

class SonaSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = SonaSession::Start(
        &mainWindow_, [this](const AudioFormat&) { return std::make_unique<CaptureOutput>(log_); },
        VoiceSettingsStore(config_.path() + "/sona.conf"), hearing_.Log());
    ASSERT_NE(session_, nullptr);
  }

  QApplication& application_ = TestApplication();
  HearingRecord hearing_;
  QTemporaryDir config_;
  QWidget mainWindow_;
  std::shared_ptr<CaptureLog> log_ = std::make_shared<CaptureLog>();
  std::unique_ptr<SonaSession> session_;
};

TEST_F(SonaSessionTest, HookSpeaksFocusMovesAloudWhileItRuns) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* first = new QLineEdit("12.50");
  auto* second = new QLineEdit("Grocer");
  layout->addWidget(first);
  layout->addWidget(second);
  session_->StartHook();
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTest::qWait(50);  // the hook speaks once the focus event has been handled
  EXPECT_TRUE(log_->WaitForSamples(4000)) << "nothing was spoken";

  session_->StopHook();
  session_->Silence();
  log_->WaitQuiet();
  const std::size_t before = log_->Count();
  second->setFocus();
  QCoreApplication::processEvents();
  log_->WaitQuiet();
  EXPECT_EQ(log_->Count(), before);
}

// Texts given in one turn, like an account's name, its grid and the rows the cursor went
// through, are heard as one text: the messages, then the last position. The next turn's
// text cuts them off.
TEST_F(SonaSessionTest, TextsOfOneTurnAreHeardAsOneTheLastPositionLast) {
  session_->Speak("-40.00 Corner Grocer", SpeechKind::Position);
  session_->Speak("checking", SpeechKind::Message);
  session_->Speak("", SpeechKind::Message);
  session_->Speak("-15.25 Gas Station", SpeechKind::Position);
  session_->Speak("register", SpeechKind::Message);
  QCoreApplication::processEvents();
  EXPECT_TRUE(log_->WaitForSamples(1000));
  const int flushes = log_->flushes;
  session_->Speak("bank", SpeechKind::Message);
  QCoreApplication::processEvents();
  const auto entries = hearing_.WaitFor(2);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(HearingRecord::Line(entries[0]), "cut checking. register. -15.25 Gas Station");
  EXPECT_EQ(HearingRecord::Line(entries[1]), "heard bank");
  EXPECT_EQ(log_->flushes, flushes + 1);
}

TEST_F(SonaSessionTest, VoiceDialogAppliesChangesAtOnceAndCancelTakesThemBack) {
  int rateWhileOpen = 0;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChildren<QSpinBox*>()[0]->setValue(320);
    rateWhileOpen = session_->Engine().Settings().rate;
    dialog->reject();
  });
  session_->ShowVoiceDialog(&mainWindow_);
  EXPECT_EQ(rateWhileOpen, 320);
  EXPECT_EQ(session_->Engine().Settings(), VoiceSettings{});
}

// Never silent: with the system's speech chosen and no speech server answering, the
// program's own voice speaks.
TEST_F(SonaSessionTest, SystemSpeechWithNoServerLeavesTheProgramsVoiceSpeaking) {
  const QByteArray address = qgetenv("SPEECHD_ADDRESS");
  qputenv("SPEECHD_ADDRESS", "unix_socket:" + config_.path().toUtf8() + "/no-server.sock");
  VoiceSettings system;
  system.speech = VoiceSettings::kSystemSpeech;
  session_->ApplyVoice(system);
  EXPECT_TRUE(session_->SystemModules().empty());
  session_->Speak("-15.25 Gas Station", SpeechKind::Position);
  QCoreApplication::processEvents();
  EXPECT_TRUE(log_->WaitForSamples(1000)) << "nothing was spoken";
  if (address.isNull()) {
    qunsetenv("SPEECHD_ADDRESS");
  } else {
    qputenv("SPEECHD_ADDRESS", address);
  }
}

}  // namespace
}  // namespace kexa
