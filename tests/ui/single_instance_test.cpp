#include "ui/shell/single_instance.h"

#include <gtest/gtest.h>

#include <QLocalSocket>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <atomic>
#include <fstream>
#include <thread>

#include "support/temp_folder.h"
#include "support/test_application.h"

namespace kexa {
namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  SingleInstanceTest() { TestApplication(); }

  TempFolder folder{"single-instance"};
  QString Folder() const { return QString::fromStdString(folder.Path().string()); }
};

// The later copy blocks while it hands over, so it runs on a thread of its own while the
// first copy's loop answers.
bool HandOverFromAnotherThread(const QString& folder, const QStringList& files) {
  std::atomic<bool> done = false;
  bool handed = false;
  std::thread later([&] {
    SingleInstance copy(folder);
    handed = !copy.BecomeFirst() && copy.HandOver(files, 2000);
    done = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 5000));
  later.join();
  return handed;
}

TEST_F(SingleInstanceTest, TheSecondCopyHandsItsFilesToTheFirst) {
  SingleInstance first(Folder());
  ASSERT_TRUE(first.BecomeFirst());
  QSignalSpy handed(&first, &SingleInstance::filesHandedOver);
  const QStringList files{"/home/ann/home.kxf", "/home/ann/card.kxf"};
  EXPECT_TRUE(HandOverFromAnotherThread(Folder(), files));
  ASSERT_EQ(handed.size(), 1);
  EXPECT_EQ(handed.front().front().toStringList(), files);
}

TEST_F(SingleInstanceTest, WithNoFirstCopyListeningTheHandOverFails) {
  SingleInstance lone(Folder());
  EXPECT_FALSE(lone.HandOver({"a.kxf"}, 200));
}

TEST_F(SingleInstanceTest, ALockOfACopyThatDiedIsTakenOver) {
  std::ofstream((folder.Path() / "kexa.lock").string())
      << "999999\nkexa\n"
      << QSysInfo::machineHostName().toStdString() << "\n";
  SingleInstance next(Folder());
  EXPECT_TRUE(next.BecomeFirst());
}

TEST_F(SingleInstanceTest, GarbageOnTheSocketIsIgnored) {
  SingleInstance first(Folder());
  ASSERT_TRUE(first.BecomeFirst());
  QSignalSpy handed(&first, &SingleInstance::filesHandedOver);
  QLocalSocket socket;
  socket.connectToServer(Folder() + "/kexa.socket");
  ASSERT_TRUE(socket.waitForConnected(1000));
  socket.write(QByteArray(64, 'x'));
  socket.flush();
  EXPECT_FALSE(handed.wait(300));
}

}  // namespace
}  // namespace kexa
