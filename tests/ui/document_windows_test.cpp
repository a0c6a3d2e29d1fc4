#include "ui/shell/document_windows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QTest>
#include <QUrl>
#include <fstream>
#include <sstream>

#include "app/memory_profile_store.h"
#include "app/recent_file_list.h"
#include "contracts/settings.h"
#include "contracts/shared_values.h"
#include "contracts/user_folders.h"
#include "lists/pay_name_list.h"
#include "printing/check_templates.h"
#include "printing/embosser.h"
#include "support/command_target_double.h"
#include "support/home_on_disk_test.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"
#include "support/test_application.h"
#include "support/test_clock.h"
#include "support/test_services.h"
#include "ui/grid/grid_table_view.h"
#include "ui/printing/print_dialogs.h"
#include "ui/printing/qt_printing.h"
#include "ui/printing/qt_program_printer.h"
#include "ui/shell/account_area.h"
#include "ui/shell/child_frame.h"
#include "ui/shell/command_menus.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/qt_fonts.h"
#include "values/calendar.h"

namespace kexa {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kHome = "/home/ann/checking.kxf";
constexpr const char* kCard = "/home/ann/card.kxf";

std::string FixtureAccount() {
  std::ifstream in(KEXA_TEST_DATA "/view/checking.kxf", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A main frame with its account windows over files in memory.
class DocumentWindowsTest : public HomeOnDiskTest {
 protected:
  DocumentWindowsTest() {
    TestApplication();
    disk.AddFolder(kProgramFolder);
    disk.AddFile(kHome, FixtureAccount());
    disk.AddFile(kCard, FixtureAccount());
    settings.maximizeDocuments = 0;
    frame = std::make_unique<CMainFrame>(test.services, application, profile, settings);
    frame->Menus().SetRecentFiles(&recent);
    printing = std::make_unique<QtPrinting>(QtPrintingParts{calendar, test.ui, test.services,
                                                            settings, frame->Metrics(), templates,
                                                            printer, frame.get()});
    windows = new DocumentWindows({calendar, disk, test.ui, test.services, folders, profile, recent,
                                   shared, *printing, &embosser, &payNames},
                                  *frame, settings);
    frame->resize(640, 480);
    frame->show();
  }

  std::vector<std::string> OpenPaths() const {
    std::vector<std::string> paths;
    for (CChildFrame* window : windows->Windows()) paths.push_back(window->Document().PathName());
    return paths;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const MessageBoxRequest& request : test.ui.messageBoxes) messages.push_back(request.text);
    return messages;
  }

  // The File menu's texts from its first recent-file entry to the separator after them,
  // as the menu shows them when opened.
  QMenu& FileMenu() { return *frame->menuBar()->actions().front()->menu(); }
  QStringList RecentEntries() {
    QMenu& menu = FileMenu();
    frame->Menus().UpdateItems(menu);
    QStringList entries;
    for (QAction* action : menu.actions()) {
      const std::optional<CommandId> command = CommandMenus::CommandOf(*action);
      if (!command || !RecentFileIndex(*command)) continue;
      entries << (action->isEnabled() ? "" : "(disabled) ") + action->text();
    }
    return entries;
  }
  bool RunRecent(std::size_t index) { return frame->Router().Execute(RecentFileCommand(index)); }

  TestServices test;
  UserFolders folders{disk, disk, environment, kProgramFolder, test.ui};
  MemoryProfileStore profile;
  test::FixedClock clock{1704067200 + 3600};
  Calendar calendar{clock, "M/d/yyyy"};
  Settings settings;
  CommandTargetDouble application;
  RecentFileList recent;
  PayNameList payNames;
  SharedValues shared;
  CheckTemplates templates{disk, disk, disk, folders, test.ui};
  QtPrintDialogs printDialogs{nullptr};
  QtProgramPrinter printer{printDialogs, &QtRegisterFont};
  Embosser embosser{
      EmbosserParts{test.ui, test.services, disk, nullptr, calendar, settings,
                    [](std::string_view text) { return "(" + std::string(text) + ")"; }}};
  std::unique_ptr<CMainFrame> frame;
  std::unique_ptr<QtPrinting> printing;
  DocumentWindows* windows = nullptr;
};

TEST_F(DocumentWindowsTest, ABadFileShowsItsMessageIsNeverWrittenAndTheOthersStillOpen) {
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: the file does not exist
    const char* message;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "Unable to open file."},
      {"not an account", std::string("Dear Ann,\r\nthe keys are under the mat.\r\n"),
       "The specified file is not a valid Kexa file."},
      {"newer version", std::string("{\r\n#ver 2.0\r\n#StartBal 10.00\r\n}\r\n"),
       "This version of Kexa cannot open the specified file.\n"
       "The file was created with a newer version of Kexa."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bad = "/home/ann/bad.kxf";
    disk.files.erase(bad);
    if (c.text) disk.AddFile(bad, *c.text);
    test.ui.messageBoxes.clear();

    EXPECT_TRUE(windows->OpenDocumentFile(kHome));
    EXPECT_FALSE(windows->OpenDocumentFile(bad));
    EXPECT_TRUE(windows->OpenDocumentFile(kCard));
    EXPECT_THAT(Messages(), ElementsAre(c.message));
    EXPECT_THAT(OpenPaths(), ElementsAre(kHome, kCard));
    EXPECT_THAT(recent.Files(), ElementsAre(kCard, kHome));

    ASSERT_TRUE(windows->SaveAllModified());
    EXPECT_EQ(profile.ReadString("Workspace", "Files"), std::string(kHome) + "|0|" + kCard + "|0|");
    for (CChildFrame* window : windows->Windows()) window->close();
    QCoreApplication::processEvents();
    if (c.text) {
      EXPECT_EQ(disk.files.at(bad), *c.text);
    } else {
      EXPECT_EQ(disk.files.count(bad), 0u);
    }
  }
}

TEST_F(DocumentWindowsTest, TitlesShowTheClearedBalanceAndTheModifiedMarkWithinFourTicks) {
  ASSERT_TRUE(windows->OpenDocumentFile(kHome));
  CChildFrame& window = *windows->Windows().back();
  EXPECT_EQ(window.windowTitle(), "checking 3444.75");
  window.Document().SetModifiedFlag();
  for (unsigned tick = 1; tick < 4; ++tick) window.OnTick(tick);
  EXPECT_EQ(window.windowTitle(), "checking 3444.75");
  window.OnTick(4);
  EXPECT_EQ(window.windowTitle(), "checking 3444.75*");
}

// The person's restore comes once the opening's events are done.
TEST_F(DocumentWindowsTest, WindowsOpenMaximizedUntilOneIsRestored) {
  settings.maximizeDocuments = 1;
  ASSERT_TRUE(windows->OpenDocumentFile(kHome));
  QCoreApplication::processEvents();
  CChildFrame& first = *windows->Windows().back();
  EXPECT_TRUE(first.isMaximized());
  first.showNormal();
  EXPECT_EQ(settings.maximizeDocuments, 0);
  ASSERT_TRUE(windows->OpenDocumentFile(kCard));
  QCoreApplication::processEvents();
  EXPECT_FALSE(windows->Windows().back()->isMaximized());
  windows->Windows().back()->showMaximized();
  EXPECT_EQ(settings.maximizeDocuments, 1);
}

// The area restores the window it leaves when another opens, and cascading restores
// them all: neither is the person's restore.
TEST_F(DocumentWindowsTest, OpeningOrCascadingWindowsLeavesMaximizedAsThePersonSetIt) {
  settings.maximizeDocuments = 1;
  ASSERT_TRUE(windows->OpenDocumentFile(kHome));
  ASSERT_TRUE(windows->OpenDocumentFile(kCard));
  QCoreApplication::processEvents();
  EXPECT_EQ(settings.maximizeDocuments, 1);
  EXPECT_TRUE(windows->Windows().back()->isMaximized());
  ASSERT_TRUE(frame->Router().Execute(CommandId::WindowCascade));
  QCoreApplication::processEvents();
  EXPECT_FALSE(windows->Windows().back()->isMaximized());
  EXPECT_EQ(settings.maximizeDocuments, 1);
  windows->Windows().back()->showNormal();  // the person's own restore still counts
  windows->Windows().back()->showMaximized();
  windows->Windows().back()->showNormal();
  EXPECT_EQ(settings.maximizeDocuments, 0);
}

TEST_F(DocumentWindowsTest, ArrangeIconsLinesTheMinimisedWindowsUpAlongTheBottom) {
  disk.AddFile("/home/ann/savings.kxf", FixtureAccount());
  for (const char* path : {kHome, kCard, "/home/ann/savings.kxf"}) {
    ASSERT_TRUE(windows->OpenDocumentFile(path));
  }
  const std::vector<CChildFrame*> open = windows->Windows();
  for (CChildFrame* window : {open[0], open[2]}) window->showMinimized();
  QCoreApplication::processEvents();
  open[0]->move(200, 10);  // as the person dragged them
  open[2]->move(5, 60);
  ASSERT_TRUE(frame->Router().Execute(CommandId::WindowArrange));
  const int bottom = frame->MdiArea().viewport()->height();
  EXPECT_EQ(open[0]->geometry().topLeft(), QPoint(0, bottom - open[0]->height()));
  EXPECT_EQ(open[2]->geometry().topLeft(), QPoint(open[0]->width(), bottom - open[2]->height()));
  EXPECT_FALSE(open[1]->isMinimized());
}

TEST_F(DocumentWindowsTest, TheFileMenuListsTheEightFilesUsedLastAndOpensThem) {
  EXPECT_THAT(RecentEntries(), ElementsAre("(disabled) Recent File"));
  EXPECT_FALSE(RunRecent(0));

  ASSERT_TRUE(windows->OpenDocumentFile(kHome));
  ASSERT_TRUE(windows->OpenDocumentFile(kCard));
  EXPECT_THAT(RecentEntries(), ElementsAre("&1 /home/ann/card.kxf", "&2 /home/ann/checking.kxf"));
  QList<QAction*> actions = FileMenu().actions();
  const auto exit = std::find_if(actions.begin(), actions.end(),
                                 [](QAction* action) { return action->text() == "E&xit"; });
  ASSERT_NE(exit, actions.end());
  EXPECT_TRUE((*(exit - 1))->isSeparator());
  EXPECT_EQ((*(exit - 2))->text(), "&2 /home/ann/checking.kxf");

  // Choosing an entry of a file that is open brings its window to the front.
  ASSERT_TRUE(RunRecent(1));
  EXPECT_EQ(frame->MdiArea().activeSubWindow(), windows->Windows().back());
  EXPECT_EQ(windows->Windows().back()->Document().PathName(), kHome);

  for (int i = 1; i <= 8; ++i) {
    const std::string path = "/home/ann/a&" + std::to_string(i) + ".kxf";
    disk.AddFile(path, FixtureAccount());
    ASSERT_TRUE(windows->OpenDocumentFile(path));
  }
  const QStringList entries = RecentEntries();
  ASSERT_EQ(entries.size(), 8);
  EXPECT_EQ(entries.front(), "&1 /home/ann/a&&8.kxf");
  EXPECT_EQ(entries.back(), "&8 /home/ann/a&&1.kxf");
  EXPECT_THAT(recent.Files(), Contains(kCard).Times(0));

  // A listed file that has gone since shows its message and leaves the list.
  disk.files.erase("/home/ann/a&3.kxf");
  for (CChildFrame* window : windows->Windows()) window->close();
  QCoreApplication::processEvents();
  ASSERT_TRUE(RunRecent(5));
  EXPECT_THAT(Messages(), ElementsAre("Unable to open file."));
  EXPECT_EQ(recent.Files().size(), 7u);
  EXPECT_THAT(OpenPaths(), IsEmpty());
  ASSERT_TRUE(RunRecent(5));
  EXPECT_THAT(OpenPaths(), ElementsAre("/home/ann/a&2.kxf"));
  EXPECT_EQ(recent.Files().front(), "/home/ann/a&2.kxf");
}

TEST_F(DocumentWindowsTest, SavingUnderANameListsTheFileFirst) {
  ASSERT_TRUE(windows->OpenDocumentFile(kHome));
  ASSERT_TRUE(windows->OpenDocumentFile(kCard));
  test.ui.saveChoices.push_back("/home/ann/copy.kxf");
  windows->Windows().back()->Session().SaveAs();
  EXPECT_EQ(disk.files.count("/home/ann/copy.kxf"), 1u);
  EXPECT_THAT(recent.Files(), ElementsAre("/home/ann/copy.kxf", kCard, kHome));
}

TEST_F(DocumentWindowsTest, FilesDroppedOnTheWindowOpenEachLikeACommandLineFile) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(kHome), QUrl::fromLocalFile("/home/ann/gone.kxf"),
                QUrl::fromLocalFile(kCard), QUrl("https://example.org/remote.kxf")});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(frame.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(frame.get(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_THAT(OpenPaths(), ElementsAre(kHome, kCard));
  EXPECT_THAT(Messages(), ElementsAre("Unable to open file."));

  QMimeData text;
  text.setText("checking.kxf");
  QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  refused.ignore();
  QCoreApplication::sendEvent(frame.get(), &refused);
  EXPECT_FALSE(refused.isAccepted());
}

TEST_F(DocumentWindowsTest, EmbossRegisterInAnAccountWindowWritesItsBraille) {
  ASSERT_TRUE(windows->OpenDocumentFile(kHome));
  EmbosserChoice toFile;
  toFile.toFile = true;
  toFile.fileName = "/home/ann/checking.brf";
  test.ui.embosserAnswers.push_back(toFile);
  EXPECT_TRUE(frame->Router().IsEnabled(CommandId::EmbossRegister));
  EXPECT_TRUE(frame->Router().Execute(CommandId::EmbossRegister));
  ASSERT_EQ(disk.files.count("/home/ann/checking.brf"), 1u);
  EXPECT_THAT(disk.files["/home/ann/checking.brf"], testing::HasSubstr("(Corner grocer)\r\n"));
  EXPECT_EQ(test.services.LastStatusText(), "Register sent to the embosser.");
}

TEST_F(DocumentWindowsTest, ThePrintCommandsAreTheAccountWindows) {
  EXPECT_FALSE(frame->Router().IsEnabled(CommandId::FilePrint));
  EXPECT_FALSE(frame->Router().IsEnabled(CommandId::PrintCheck));
  ASSERT_TRUE(windows->OpenDocumentFile(kHome));
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame->Router().IsEnabled(CommandId::FilePrint));
  EXPECT_TRUE(frame->Router().IsEnabled(CommandId::FilePrintPreview));
  CKXGridView& view = windows->Windows().back()->View();
  const Transaction& current =
      view.Document().At(view.GetCurrentTransaction(kRegisterList), kRegisterList);
  EXPECT_EQ(frame->Router().IsEnabled(CommandId::PrintCheck), current.amount.IsNegative());
}

// The cursor starts on the Corner Grocer's -40.00: the first transaction after today.
TEST_F(DocumentWindowsTest, TheRegistersCommandsAskTheActiveWindowsRulesAndTransferBetweenThem) {
  EXPECT_FALSE(frame->Router().IsEnabled(CommandId::NewTransaction));
  ASSERT_TRUE(windows->OpenDocumentFile(kHome));
  ASSERT_TRUE(windows->OpenDocumentFile(kCard));
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame->Router().IsEnabled(CommandId::NewTransaction));
  EXPECT_TRUE(frame->Router().IsEnabled(CommandId::RestrictSplit));
  EXPECT_FALSE(frame->Router().IsEnabled(CommandId::AddBankTransaction));
  EXPECT_FALSE(frame->Router().IsEnabled(CommandId::PostNextRecurrence));
  test.ui.selectAccountAnswers.push_back(0);
  EXPECT_TRUE(frame->Router().Execute(CommandId::Transfer));
  ASSERT_EQ(test.ui.selectAccountDialogs.size(), 1u);
  EXPECT_THAT(test.ui.selectAccountDialogs[0].accounts, ElementsAre("checking"));
  CKXDoc& home = windows->Windows().front()->Document();
  ASSERT_EQ(home.PathName(), kHome);
  ASSERT_EQ(home.Count(kRegisterList), 7);
  const Transaction& mirror = home.At(2, kRegisterList);  // after the day's credit
  EXPECT_EQ(mirror.payee, "Trans From card");
  EXPECT_EQ(mirror.amount, 40_money);
  EXPECT_TRUE(home.IsModified());
  EXPECT_FALSE(windows->Windows().back()->Document().IsModified());
}

QMenu* OpenPopup() {
  QCoreApplication::processEvents();
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void RightClick(QWidget& widget, const QPoint& at) {
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
  QCoreApplication::sendEvent(&widget, &click);
}

TEST_F(DocumentWindowsTest, TheContextMenuOpensFromTheKeysAndTheMouseAndRunsOnTheCursorsRow) {
  ASSERT_TRUE(windows->OpenDocumentFile(kHome));
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();  // the layout after the program's text took the grid's size
  CChildFrame& window = *windows->Windows().front();
  GridTableView& table = *window.findChildren<GridTableView*>().front();
  ASSERT_EQ(table.accessibleName(), "Register");
  table.setFocus();
  test.ui.transactionAnswers = {std::nullopt, std::nullopt};  // both edits cancelled

  QTest::keyClick(&table, Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = OpenPopup();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->parentWidget(), frame.get());
  EXPECT_EQ(menu->actions().size(), 9);
  EXPECT_EQ(menu->activeAction(), menu->actions().front());
  EXPECT_TRUE(menu->actions().front()->isEnabled());  // Edit
  EXPECT_FALSE(menu->actions().at(1)->isEnabled());   // Add Bank Transaction: no bank list
  EXPECT_EQ(menu->pos(), window.widget()->mapToGlobal(QPoint(0, 0)));
  QTest::keyClick(menu, Qt::Key_Return);
  ASSERT_EQ(test.ui.transactionDialogs.size(), 1u);
  EXPECT_EQ(test.ui.transactionDialogs[0].source.payee, "Corner Grocer");

  // A right click puts the cursor on the clicked row first; the Menu key opens it too.
  const QRect landlord = table.visualRect(table.model()->index(2, 1));
  RightClick(*table.viewport(), landlord.center());
  menu = OpenPopup();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->activeAction(), nullptr);
  EXPECT_EQ(window.View().GetCurrentTransaction(kRegisterList), 2);
  menu->actions().front()->trigger();
  menu->close();
  ASSERT_EQ(test.ui.transactionDialogs.size(), 2u);
  EXPECT_EQ(test.ui.transactionDialogs[1].source.payee, "Landlord");
  QTest::keyClick(&table, Qt::Key_Menu);
  ASSERT_NE(OpenPopup(), nullptr);
  OpenPopup()->close();

  // Outside the grids a right click only beeps.
  test.transcript.lines.clear();
  RightClick(*window.widget(), QPoint(1, window.widget()->height() - 1));
  EXPECT_EQ(OpenPopup(), nullptr);
  ASSERT_FALSE(test.transcript.lines.empty());
  EXPECT_EQ(test.transcript.lines.front(), "beep");
}

// The window's title has lost the extension; the transfer cuts nothing more.
TEST_F(DocumentWindowsTest, TransferNamesDottedAccountsByTheirWholeTitles) {
  disk.AddFile("/home/ann/Joint.Checking.kxf", FixtureAccount());
  disk.AddFile("/home/ann/Joint.Savings.kxf", FixtureAccount());
  ASSERT_TRUE(windows->OpenDocumentFile("/home/ann/Joint.Checking.kxf"));
  ASSERT_TRUE(windows->OpenDocumentFile("/home/ann/Joint.Savings.kxf"));
  QCoreApplication::processEvents();
  test.ui.selectAccountAnswers.push_back(0);
  EXPECT_TRUE(frame->Router().Execute(CommandId::Transfer));
  ASSERT_EQ(test.ui.selectAccountDialogs.size(), 1u);
  EXPECT_THAT(test.ui.selectAccountDialogs[0].accounts, ElementsAre("Joint.Checking"));
  const CKXDoc& checking = windows->Windows().front()->Document();
  ASSERT_EQ(checking.Count(kRegisterList), 7);
  EXPECT_EQ(checking.At(2, kRegisterList).payee, "Trans From Joint.Savings");
}

TEST_F(DocumentWindowsTest, TheImportsExportsAndSummariesRunOnTheActiveAccount) {
  ASSERT_TRUE(windows->OpenDocumentFile(kHome));
  QCoreApplication::processEvents();
  CKXDoc& doc = windows->Windows().front()->Document();
  const int before = doc.Count(kRegisterList);
  disk.AddFile("/home/ann/statement.qif",
               "!Type:Bank\r\nD03/20/24\r\nT-12.00\r\nPVillage Bakery\r\n^\r\n");
  test.ui.openChoices.push_back({"/home/ann/statement.qif"});
  EXPECT_TRUE(frame->Router().IsEnabled(CommandId::ImportRegisterQif));
  EXPECT_TRUE(frame->Router().Execute(CommandId::ImportRegisterQif));
  EXPECT_EQ(doc.Count(kRegisterList), before + 1);
  EXPECT_TRUE(doc.IsModified());
  ASSERT_EQ(payNames.PayNameCount(), 1);
  EXPECT_EQ(payNames.PayNameAt(0).name, "Village Bakery");

  test.ui.saveChoices.push_back("/home/ann/out.csv");
  EXPECT_TRUE(frame->Router().Execute(CommandId::ExportCsv));
  ASSERT_TRUE(disk.files.count("/home/ann/out.csv"));
  EXPECT_NE(disk.files["/home/ann/out.csv"].find("Village Bakery"), std::string::npos);

  EXPECT_TRUE(frame->Router().Execute(CommandId::CategorySummary));
  ASSERT_EQ(test.ui.results.size(), 1u);
}

TEST_F(DocumentWindowsTest, PrintingAFileLeavesNoWindowBehind) {
  TempFolder out("print-file");
  const std::string pdf = (out.Path() / "home.pdf").string();
  printer.Printer().setOutputFormat(QPrinter::PdfFormat);
  printer.Printer().setOutputFileName(QString::fromStdString(pdf));
  EXPECT_TRUE(windows->PrintDocumentFile(kHome));
  EXPECT_FALSE(windows->PrintDocumentFile("/home/ann/gone.kxf"));
  EXPECT_THAT(OpenPaths(), IsEmpty());
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Corner Grocer"), std::string::npos) << text;
  EXPECT_NE(text.find("Gas Station"), std::string::npos) << text;
}

}  // namespace
}  // namespace kexa
