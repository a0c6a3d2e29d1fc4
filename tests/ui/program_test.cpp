#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <filesystem>

#include "support/temp_folder.h"
#include "support/test_application.h"

namespace kexa {
namespace {

// The real program, offscreen, in a home folder of its own.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    TestApplication();
    std::filesystem::create_directories(Home());
    std::filesystem::create_directories(Runtime());
    std::filesystem::permissions(Runtime(), std::filesystem::perms::owner_all);
    environment.insert("HOME", QString::fromStdString(Home().string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(Runtime().string()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "SPEECHD_ADDRESS"}) {
      environment.remove(name);
    }
  }
  ~ProgramTest() override {
    for (QProcess* copy : {&first, &second}) {
      if (copy->state() != QProcess::NotRunning) {
        copy->kill();
        copy->waitForFinished(5000);
      }
    }
  }

  std::filesystem::path Home() const { return folder.Path() / "home"; }
  std::filesystem::path Runtime() const { return folder.Path() / "run"; }
  void Start(QProcess& copy, const QStringList& arguments) {
    copy.setProcessEnvironment(environment);
    copy.setWorkingDirectory(QString::fromStdString(Home().string()));
    copy.start(KEXA_PROGRAM_PATH, arguments);
    ASSERT_TRUE(copy.waitForStarted(5000));
  }

  TempFolder folder{"program"};
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  QProcess first;
  QProcess second;
};

TEST_F(ProgramTest, ASecondStartHandsOverToTheRunningCopyAndEnds) {
  Start(first, {});
  const std::filesystem::path socket = Runtime() / "kexa.socket";
  const std::filesystem::path categories = Home() / ".local/share/Norvane/Kexa/category.ini";
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return std::filesystem::exists(socket) && std::filesystem::exists(categories); },
      20000));
  Start(second, {"home.kxf"});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
}

}  // namespace
}  // namespace kexa
