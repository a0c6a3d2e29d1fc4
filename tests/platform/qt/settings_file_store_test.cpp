// The settings file as kexa-cli reads and writes it, against QSettings as the program
// reads and writes it.
#include "app/settings_file_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/memory_profile_store.h"
#include "app/settings_store.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/settings_lock.h"
#include "platform/qt/qt_profile_store.h"
#include "support/cli_runner.h"
#include "support/map_environment.h"
#include "support/temp_folder.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Texts the program stores: paths, names and the workspace list, with every character
// that the file's form quotes or escapes.
const std::vector<std::string> kTexts = {
    "/home/ann/Konten/Giro, privat.kxf",
    "/home/ann/My Accounts/home.kxf|12|/media/USB STICK/card.kxf|0|",
    "/home/jürgen/Überweisungen €/Kontoauszüge 😀.kxf",
    "Crème \"Bold\"",
    "C:\\Users\\ann\\a.kxf",
    "Giro = privat",
    "a;b",
    "",
    " leading",
    "trailing ",
    "@home",
    "@@twice",
    "@Invalid()",
    "@ByteArray(x)",
    "tab\there\nnew line\r\x01"
    "1f\x7f",
    std::string("nul\0"
                "12",
                6),
    "a, b",
    "[Settings]",
    "; not a comment",
    "#hash",
    "\\x41",
    "-7",
    " 12",
};

const std::vector<int> kNumbers = {0, 1, -1, 42, -10, 400, INT_MAX, INT_MIN};

class SettingsFileStoreTest : public ::testing::Test {
 protected:
  std::string Path() const { return (temp.Path() / "Norvane/Kexa.conf").string(); }
  std::unique_ptr<SettingsFileStore> Ours() {
    return std::make_unique<SettingsFileStore>(files, Path(),
                                               [this] { return TakeSettingsLock(Path()); });
  }
  std::unique_ptr<QtProfileStore> Program() { return std::make_unique<QtProfileStore>(Path()); }

  static std::string Key(std::size_t i) { return (i < 10 ? "k0" : "k") + std::to_string(i); }

  // The table written through a store, in the order of the file's sections and keys.
  static void WriteTable(ProfileStore& store) {
    for (std::size_t i = 0; i < kTexts.size(); ++i)
      store.WriteString("Recent File List", Key(i), kTexts[i]);
    for (std::size_t i = 0; i < kNumbers.size(); ++i)
      store.WriteInteger("Settings", Key(i), kNumbers[i]);
    store.WriteString("Workspace", "Files", kTexts[1]);
  }

  // Every value of the table read as a string and as a number by both stores.
  void ExpectBothRead(const ProfileStore& ours, const ProfileStore& program) {
    for (std::size_t i = 0; i < kTexts.size() + 2; ++i) {
      for (const char* section : {"Recent File List", "Settings", "Workspace"}) {
        SCOPED_TRACE(std::string(section) + "/" + Key(i));
        EXPECT_EQ(ours.ReadString(section, Key(i)), program.ReadString(section, Key(i)));
        EXPECT_EQ(ours.ReadInteger(section, Key(i)), program.ReadInteger(section, Key(i)));
      }
    }
    EXPECT_EQ(ours.ReadString("Workspace", "Files"), kTexts[1]);
  }

  std::string FileText() const {
    std::ifstream in(Path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TempFolder temp{"settings-file"};
  PosixFileSystem files;
};

TEST_F(SettingsFileStoreTest, ReadsWhatTheProgramWroteAndWritesTheSameFile) {
  {
    auto program = Program();
    WriteTable(*program);
  }
  const std::string programText = FileText();
  ExpectBothRead(*Ours(), *Program());
  for (std::size_t i = 0; i < kTexts.size(); ++i) {
    EXPECT_EQ(Ours()->ReadString("Recent File List", Key(i)), kTexts[i]) << i;
  }
  for (std::size_t i = 0; i < kNumbers.size(); ++i) {
    EXPECT_EQ(Ours()->ReadInteger("Settings", Key(i)), kNumbers[i]) << i;
  }

  fs::remove(Path());
  {
    auto ours = Ours();
    WriteTable(*ours);
    EXPECT_TRUE(ours->Save());
  }
  EXPECT_EQ(FileText(), programText);
  ExpectBothRead(*Ours(), *Program());
}

// Files written by hand: both stores read every key QSettings finds alike.
TEST_F(SettingsFileStoreTest, ReadsHandWrittenFilesAsTheProgramDoes) {
  const char* texts[] = {
      "\xEF\xBB\xBFtop=1\r\n[Settings]\r\nL0 = -2147483648 \r\n  F_Name = \"Sans, Bold\" \r\n",
      "[Settings]\nlist=a, b\nshort=a,\n;comment=1\n#hash=2\ntail=abc ; comment\ncont=ab\\\ncd\n"
      "quoted=\"a;b\" c\nspan=\"one\ntwo\"\nbad=\xff\xfe z\nesc=\\x41\\101\\q\\?\\x\n",
      "[Settings]\ndup=1\ndup=2\nCase=A\ncase=b\nnokey\n=empty\n[Settings]\nlate=l\n"
      "[general]\ng=1\n[%General]\ng=2\n[Sec\\Sub]\nk=s\n[Sec/Sub2]\nk=t\n[Recent%20File%20List]\n"
      "File1=x\n[%E9t%U20ACe]\nk=v\n",
      "[Settings]\nbig=2147483648\nhuge=9223372036854775807\nover=9223372036854775808\nplus=+12\n"
      "hex=0x1f\noct=012\nsp=\" 12 \"\ntab=\\t5\nminus=-0\nbare=+\nrect=@Rect(1 2 3 4)\n"
      "inv=@Invalid()\nba=@ByteArray(17)\nstr=@String(abc)\nat=@@x\nsurr=\\xd83d\\xde00\n"
      "lone=\\xd800\nnul=\\0\\x31\nend=abc\\",
      "[Settings]\nopen=\"never closed\nnext=1\n[S2]\nk=v",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    fs::create_directories(temp.Path() / "Norvane");
    std::ofstream(Path(), std::ios::binary) << text;
    auto ours = Ours();
    auto program = Program();
    const QSettings settings(QString::fromStdString(Path()), QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    EXPECT_FALSE(keys.isEmpty());
    for (const QString& key : keys) {
      const std::string full = key.toStdString();
      const std::size_t slash = full.rfind('/');
      const std::string section = slash == std::string::npos ? "" : full.substr(0, slash);
      const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
      SCOPED_TRACE(full);
      EXPECT_EQ(ours->ReadString(section, name), program->ReadString(section, name));
      EXPECT_EQ(ours->ReadInteger(section, name), program->ReadInteger(section, name));
    }
  }
}

// A write changes only the keys written, on the file as it is when saved: what the
// program wrote meanwhile and keys kexa-cli does not know stay.
TEST_F(SettingsFileStoreTest, ASaveKeepsWhatOthersWroteAndKeysItDoesNotKnow) {
  {
    QSettings settings(QString::fromStdString(Path()), QSettings::IniFormat);
    settings.setValue("Settings/Sounds", 1);
    settings.setValue("Settings/Tables", QStringList{"a", "b,c"});
    settings.setValue("BarState/Rect", QRect(1, 2, 3, 4));
    settings.setValue("Recent File List/File1", "/home/ann/a.kxf");
    settings.setValue("Recent File List/File2", "/home/ann/b.kxf");
    settings.setValue("Top", "t");
  }
  auto ours = Ours();
  ours->WriteInteger("Settings", "Sounds", 0);
  ours->WriteString("Settings", "New Key/With Slash", "x, y");
  ours->DeleteKey("Recent File List", "File1");
  EXPECT_EQ(ours->ReadInteger("Settings", "Sounds"), 0);
  EXPECT_EQ(ours->ReadString("Recent File List", "File1"), std::nullopt);
  {
    QSettings settings(QString::fromStdString(Path()), QSettings::IniFormat);
    settings.setValue("Workspace/Files", "/home/ann/b.kxf|3|");
  }
  ASSERT_TRUE(ours->Save());

  QSettings settings(QString::fromStdString(Path()), QSettings::IniFormat);
  EXPECT_EQ(settings.value("Settings/Sounds").toInt(), 0);
  EXPECT_EQ(settings.value("Settings/New Key/With Slash").toString(), "x, y");
  EXPECT_EQ(settings.value("Settings/Tables").toStringList(), (QStringList{"a", "b,c"}));
  EXPECT_EQ(settings.value("BarState/Rect").toRect(), QRect(1, 2, 3, 4));
  EXPECT_FALSE(settings.contains("Recent File List/File1"));
  EXPECT_EQ(settings.value("Recent File List/File2").toString(), "/home/ann/b.kxf");
  EXPECT_EQ(settings.value("Top").toString(), "t");
  EXPECT_EQ(settings.value("Workspace/Files").toString(), "/home/ann/b.kxf|3|");

  ours->DeleteSection("Recent File List");
  ASSERT_TRUE(ours->Save());
  EXPECT_EQ(Program()->ReadString("Recent File List", "File2"), std::nullopt);
  EXPECT_EQ(Program()->ReadString("Workspace", "Files"), "/home/ann/b.kxf|3|");
}

TEST_F(SettingsFileStoreTest, SavesUnderTheLockQSettingsTakes) {
  fs::create_directories(temp.Path() / "Norvane");
  const QString lockPath = QString::fromStdString(Path() + ".lock");
  auto held = std::make_unique<QLockFile>(lockPath);
  ASSERT_TRUE(held->tryLock(0));
  std::thread release([&] {
    std::this_thread::sleep_for(300ms);
    held.reset();
  });
  auto ours = Ours();
  ours->WriteInteger("Settings", "Sounds", 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(ours->Save());
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms) << "waited for the program's lock";
  release.join();
  EXPECT_FALSE(fs::exists(Path() + ".lock"));

  {
    auto lock = TakeSettingsLock(Path());
    ASSERT_NE(lock, nullptr);
    QLockFile program(lockPath);
    EXPECT_FALSE(program.tryLock(0)) << "QSettings waits for kexa-cli's lock";
  }
  QLockFile program(lockPath);
  EXPECT_TRUE(program.tryLock(0));
}

TEST_F(SettingsFileStoreTest, TakesALockWhoseHolderIsGone) {
  fs::create_directories(temp.Path() / "Norvane");
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  std::ofstream(Path() + ".lock") << child << "\nkexa\n" << host << "\n";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NE(TakeSettingsLock(Path()), nullptr);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

// What the program stores at exit is what `kexa-cli settings` then prints.
TEST_F(SettingsFileStoreTest, KexaCliPrintsTheSettingsTheProgramSaved) {
  MapEnvironment environment;
  environment.variables["HOME"] = temp.Path().string();
  Settings settings = DefaultSettings(environment);
  settings.prePostDays = -7;
  settings.creditsBeforeDebits = 1;
  settings.backupPath = "/media/ann/USB STICK, 2";
  settings.registerFont.faceName = "Crème; Sans";
  settings.checkTemplateName = "@Home = \"Big\"";
  {
    auto program = Program();
    SaveSettings(*program, settings);
  }
  MemoryProfileStore expected;
  SaveSettings(expected, LoadSettings(*Program(), DefaultSettings(environment)));
  std::vector<std::string> lines;
  for (const auto& [name, value] : expected.Entries("Settings"))
    lines.push_back(name + "=" + value);

  CliRun run = RunKexaCliWithOnly(
      {"HOME=" + temp.Path().string(), "XDG_CONFIG_HOME=" + temp.Path().string()}, {"settings"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(OutputLines(run.out), lines);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "BackupPath=/media/ann/USB STICK, 2"),
            lines.end());
}

}  // namespace
}  // namespace kexa
