#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "support/backup_on_disk_test.h"
#include "support/file_text.h"
#include "support/test_application.h"
#include "ui/dialogs/qt_ui.h"
#include "ui/dialogs/replace_file_dialog.h"
#include "ui/dialogs/select_folder_dialog.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Backup and restore through the program's own Qt dialogs, answered the way a person at
// the keyboard would, in a home folder of its own.
class BackupDialogsTest : public BackupOnDiskTest<QtUi> {
 protected:
  BackupDialogsTest()
      : BackupOnDiskTest("backup-dialogs", [](Transcript&) {
          return QtUi{nullptr, ""};
        }) {
    TestApplication();
    WriteFileText(fs::path(userFolders.UserDocumentsFolder()) / "checking.kxf", "mine");
    WriteFileText(fs::path(userFolders.UserDataFolder()) / "templates" / "bank.kxc", "my template");
  }

  // Each step answers the next modal dialog that opens.
  void Answer(std::vector<std::function<void(QWidget&)>> steps) {
    steps_ = std::move(steps);
    QTimer::singleShot(0, [this] { Next(); });
  }

  void Next() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || steps_.empty()) {
      QTimer::singleShot(10, [this] { Next(); });
      return;
    }
    const std::function<void(QWidget&)> step = steps_.front();
    steps_.erase(steps_.begin());
    step(*dialog);
    if (!steps_.empty()) QTimer::singleShot(10, [this] { Next(); });
  }

  std::function<void(QWidget&)> ChooseFolder(const fs::path& folder) {
    return [this, folder](QWidget& widget) {
      auto& dialog = dynamic_cast<SelectFolderDialog&>(widget);
      titles.push_back(dialog.windowTitle().toStdString());
      dialog.FolderField()->setText(QString::fromStdString(folder.string()));
      dialog.accept();
    };
  }
  std::function<void(QWidget&)> Replace(ReplaceFileAnswer answer) {
    return [answer](QWidget& widget) {
      dynamic_cast<ReplaceFileDialog&>(widget).Button(answer)->click();
    };
  }
  std::function<void(QWidget&)> Acknowledge() {
    return [this](QWidget& widget) {
      auto& box = dynamic_cast<QMessageBox&>(widget);
      messages.push_back(box.text().toStdString());
      box.accept();
    };
  }

  fs::path set = stick / "kx_backup";
  std::vector<std::string> titles;
  std::vector<std::string> messages;

 private:
  std::vector<std::function<void(QWidget&)>> steps_;
};

TEST_F(BackupDialogsTest, ABackupThenARestoreAnsweredNoAndYesToAll) {
  Answer({ChooseFolder(stick), Acknowledge()});
  backup.Backup();
  EXPECT_EQ(ReadFileText(set / "checking.kxf"), "mine");
  EXPECT_EQ(ReadFileText(set / "templates" / "bank.kxc"), "my template");

  WriteFileText(set / "checking.kxf", "from the set");
  WriteFileText(set / "templates" / "bank.kxc", "template from the set");
  Answer({ChooseFolder(stick), Replace(ReplaceFileAnswer::No), Replace(ReplaceFileAnswer::YesToAll),
          Acknowledge()});
  backup.Restore();

  EXPECT_THAT(titles, ElementsAre("Backup Files", "Restore Files"));
  EXPECT_THAT(messages, ElementsAre("Backup complete.", "Restore complete."));
  EXPECT_EQ(ReadFileText(fs::path(userFolders.UserDataFolder()) / "templates" / "bank.kxc"),
            "my template");
  EXPECT_EQ(ReadFileText(fs::path(userFolders.UserDocumentsFolder()) / "checking.kxf"),
            "from the set");
}

TEST_F(BackupDialogsTest, AnInvalidSetIsRefusedAndCancelInReplaceFileEndsTheRestore) {
  WriteFileText(set / "templates" / "bank.kxc", "template from the set");
  WriteFileText(set / "checking.kxf", "from the set");
  Answer({ChooseFolder(set), Acknowledge(), ChooseFolder(stick), Replace(ReplaceFileAnswer::Cancel),
          Acknowledge()});
  backup.Restore();

  EXPECT_THAT(messages, ElementsAre("The selected folder does not contain a valid backup set.",
                                    "The restore was canceled."));
  EXPECT_EQ(ReadFileText(fs::path(userFolders.UserDocumentsFolder()) / "checking.kxf"), "mine");
}

}  // namespace
}  // namespace kexa
