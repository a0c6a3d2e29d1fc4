// libsona's opcodes, called through its loader as the program calls them, with no sound
// server.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "platform/speech/speech_engine_library.h"
#include "support/quiet_sona.h"
#include "support/test_application.h"

namespace kexa {
namespace {

class SonaMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(library_.Load(reinterpret_cast<std::intptr_t>(&mainWindow_)), std::nullopt);
  }

  std::int32_t Call(std::int32_t opcode, const void* a = nullptr) {
    return library_.Call(opcode, reinterpret_cast<std::intptr_t>(a));
  }

  // Opens the voice dialog; `use` acts on it while it is shown.
  std::int32_t WithVoiceDialog(const std::function<void(QDialog&)>& use) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      use(*dialog);
    });
    return Call(kSonaVoiceDialog, &mainWindow_);
  }

  QString ConfigFile() const { return sona_.config.path() + "/Norvane/sona.conf"; }

  QApplication& application_ = TestApplication();
  QuietSona sona_;
  QWidget mainWindow_;
  SpeechEngineLibrary library_{{KEXA_SONA_LIBRARY}};
};

TEST_F(SonaMainTest, AnswersEveryOpcode) {
  const struct {
    std::int32_t opcode;
    const void* a;
    std::int32_t result;
  } calls[] = {
      {kSonaSpeak, "cleared balance is 12.50", 0},
      {kSonaSpeak, nullptr, -1},
      {kSonaSilence, nullptr, 0},
      {kSonaStartHook, nullptr, 0},
      {kSonaStartHook, nullptr, 0},
      {kSonaStopHook, nullptr, 0},
      {kSonaSilence, nullptr, 0},
      {kSonaReady, nullptr, 0},
      {kSonaStart, &mainWindow_, 0},
      {kSonaInformation, nullptr, -1},
      {kSonaHelp, nullptr, -1},
      {99, nullptr, -1},
  };
  for (const auto& call : calls) {
    EXPECT_EQ(Call(call.opcode, call.a), call.result) << "opcode " << call.opcode;
  }
  library_.Unload();
  EXPECT_EQ(Call(kSonaSpeak, "after"), -1);
  ASSERT_EQ(library_.Load(0), std::nullopt) << "starts again after a shut-down";
  EXPECT_EQ(Call(kSonaSpeak, "again"), 0);
}

TEST_F(SonaMainTest, WritesItsInformationTextForTheAboutBox) {
  char buffer[kSonaInformationSize] = {};
  std::memset(buffer, 'x', sizeof buffer);
  buffer[0] = '\0';
  ASSERT_EQ(Call(kSonaInformation, buffer), 0);
  const std::string text(buffer, strnlen(buffer, sizeof buffer));
  ASSERT_LT(text.size(), sizeof buffer);
  EXPECT_EQ(text, "Sona speech engine " KEXA_VERSION
                  ", speaking with eSpeak NG 1.51, voice English (America)");
}

TEST_F(SonaMainTest, OpensTheManualInAKeyboardDrivenWindow) {
  EXPECT_NE(Call(kSonaHelp, "/nonexistent/kx_doc"), 0);
  QTemporaryDir manual;
  QFile start(manual.path() + "/index.html");
  ASSERT_TRUE(start.open(QIODevice::WriteOnly));
  start.write("<html><head><title>Kexa Manual</title></head><body><a href=\"b.html\">B</a></body>");
  start.close();

  ASSERT_EQ(Call(kSonaHelp, manual.path().toUtf8().constData()), 0);
  QWidget* help = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    help = window->isVisible() && window != &mainWindow_ ? window : help;
  }
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  EXPECT_EQ(help->windowTitle(), "Kexa Manual");
  EXPECT_EQ(help->parentWidget(), &mainWindow_);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->window(), help);
  EXPECT_EQ(Call(kSonaHelp, manual.path().toUtf8().constData()), 0);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
}

TEST_F(SonaMainTest, VoiceDialogKeepsTheSettingsOnOk) {
  const auto result = WithVoiceDialog([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Adjust Voice");
    const QList<QSpinBox*> numbers = dialog.findChildren<QSpinBox*>();
    ASSERT_EQ(numbers.size(), 3);
    numbers[0]->setValue(300);
    numbers[2]->setValue(80);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  EXPECT_EQ(result, 0);
  const QSettings saved(ConfigFile(), QSettings::IniFormat);
  EXPECT_EQ(saved.value("Voice/Rate").toInt(), 300);
  EXPECT_EQ(saved.value("Voice/Volume").toInt(), 80);
  EXPECT_EQ(saved.value("Voice/Name").toString(), "English (America)");
}

TEST_F(SonaMainTest, VoiceDialogCancelledSavesNothing) {
  const auto result = WithVoiceDialog([](QDialog& dialog) {
    dialog.findChildren<QSpinBox*>()[0]->setValue(300);
    dialog.reject();
  });
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(QFile::exists(ConfigFile()));
}

}  // namespace
}  // namespace kexa
