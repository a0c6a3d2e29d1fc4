#include "platform/speech/at_spi_screen_reader_probe.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "support/test_application.h"

namespace kexa {

// The accessibility bus's status object, as the desktop's screen-reader switch sets it.
class FakeAccessibilityStatus : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
  Q_PROPERTY(bool ScreenReaderEnabled READ ScreenReaderEnabled)
  Q_PROPERTY(bool IsEnabled READ IsEnabled)

 public:
  explicit FakeAccessibilityStatus(bool screenReader) : screenReader_(screenReader) {}
  bool ScreenReaderEnabled() const { return screenReader_; }
  bool IsEnabled() const { return true; }
  void SetScreenReaderEnabled(bool on) { screenReader_ = on; }

 private:
  std::atomic<bool> screenReader_;
};

namespace {

// A private session bus; the status object answers from a thread of its own.
class AtSpiScreenReaderProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    ASSERT_TRUE(daemon_.waitForStarted()) << "dbus-daemon is missing";
    ASSERT_TRUE(daemon_.waitForReadyRead(5000));
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    ASSERT_FALSE(address_.isEmpty());
    ASSERT_TRUE(mkdir((proc_.path() + "/1").toLocal8Bit().constData(), 0755) == 0);
    serviceThread_.start();
  }

  void TearDown() override {
    if (status_ != nullptr) {
      QMetaObject::invokeMethod(status_, &QObject::deleteLater);
    }
    serviceThread_.quit();
    serviceThread_.wait();
    QDBusConnection::disconnectFromBus("service");
    QDBusConnection::disconnectFromBus("probe");
    daemon_.kill();
    daemon_.waitForFinished();
  }

  void ServeStatus(bool screenReader) {
    QDBusConnection service = QDBusConnection::connectToBus(address_, "service");
    ASSERT_TRUE(service.isConnected());
    status_ = new FakeAccessibilityStatus(screenReader);
    status_->moveToThread(&serviceThread_);
    ASSERT_TRUE(
        service.registerObject("/org/a11y/bus", status_, QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(service.registerService("org.a11y.Bus"));
  }

  void WriteProcess(const char* comm, std::string_view cmdline) {
    std::ofstream(proc_.path().toStdString() + "/1/comm") << comm << '\n';
    std::ofstream(proc_.path().toStdString() + "/1/cmdline", std::ios::binary) << cmdline;
  }

  void EndProcess() { std::filesystem::remove_all(proc_.path().toStdString() + "/1"); }

  AtSpiScreenReaderProbe Probe() {
    return AtSpiScreenReaderProbe(QDBusConnection::connectToBus(address_, "probe"),
                                  OrcaProcessFinder(proc_.path().toStdString(), getuid()));
  }

  bool Running(uid_t user = getuid()) {
    AtSpiScreenReaderProbe probe(QDBusConnection::connectToBus(address_, "probe"),
                                 OrcaProcessFinder(proc_.path().toStdString(), user));
    return probe.ScreenReaderRunning();
  }

  QProcess daemon_;
  QString address_;
  QThread serviceThread_;
  FakeAccessibilityStatus* status_ = nullptr;
  QTemporaryDir proc_;
};

TEST_F(AtSpiScreenReaderProbeTest, FlagSetMeansAScreenReaderRuns) {
  ServeStatus(true);
  EXPECT_TRUE(Running());
}

TEST_F(AtSpiScreenReaderProbeTest, FlagClearAndNoOrcaMeansNone) {
  ServeStatus(false);
  WriteProcess("bash", std::string_view("/bin/bash\0-l\0", 13));
  EXPECT_FALSE(Running());
}

TEST_F(AtSpiScreenReaderProbeTest, BusWithoutAccessibilityServiceMeansNone) {
  EXPECT_FALSE(Running());
}

TEST_F(AtSpiScreenReaderProbeTest, OrcaOfTheSameUserCountsWithoutTheFlag) {
  const struct {
    const char* comm;
    std::string_view cmdline;
  } orcas[] = {
      {"orca", std::string_view("/usr/bin/python3\0/usr/bin/orca\0", 31)},
      {"python3", std::string_view("/usr/bin/python3\0/usr/bin/orca\0--replace\0", 41)},
      {"orca", std::string_view("", 0)},
  };
  ServeStatus(false);
  for (const auto& orca : orcas) {
    WriteProcess(orca.comm, orca.cmdline);
    EXPECT_TRUE(Running()) << orca.comm;
    EXPECT_FALSE(Running(getuid() + 1)) << "another user's Orca counted";
  }
}

// Looks while the program runs: an Orca started by hand, the flag left set by an Orca that
// ended, and the flag cleared by the desktop's switch. The flag's answer counts from the
// look after it came.
TEST_F(AtSpiScreenReaderProbeTest, LooksFollowOrcaAndTheFlagWhileTheProgramRuns) {
  ServeStatus(false);
  AtSpiScreenReaderProbe probe = Probe();
  EXPECT_FALSE(probe.ScreenReaderRunning());
  WriteProcess("orca", std::string_view("/usr/bin/python3\0/usr/bin/orca\0", 31));
  EXPECT_TRUE(probe.LookAgain());
  EXPECT_TRUE(probe.ScreenReaderRunning());
  status_->SetScreenReaderEnabled(true);
  EXPECT_FALSE(probe.LookAgain());
  QTest::qWait(200);
  EndProcess();
  EXPECT_TRUE(probe.LookAgain()) << "the flag left set by an Orca that ended still counted";
  EXPECT_FALSE(probe.ScreenReaderRunning());
  status_->SetScreenReaderEnabled(false);
  EXPECT_FALSE(probe.LookAgain());
  QTest::qWait(200);
  EXPECT_FALSE(probe.LookAgain());
  status_->SetScreenReaderEnabled(true);
  EXPECT_FALSE(probe.LookAgain());
  QTest::qWait(200);
  EXPECT_TRUE(probe.LookAgain()) << "the flag set again by the desktop did not count";
}

TEST(AtSpiScreenReaderProbe, NoBusAndNoOrcaMeansNone) {
  TestApplication();
  QTemporaryDir proc;
  AtSpiScreenReaderProbe probe(
      QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/kexa/bus"), "none"),
      OrcaProcessFinder(proc.path().toStdString(), getuid()));
  EXPECT_FALSE(probe.ScreenReaderRunning());
  QDBusConnection::disconnectFromBus("none");
}

}  // namespace
}  // namespace kexa

#include "at_spi_screen_reader_probe_test.moc"
