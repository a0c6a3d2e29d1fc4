#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <string>

#include "contracts/user_folders.h"
#include "operations/restrict_by_status.h"
#include "printing/check_template_names.h"
#include "printing/check_templates.h"
#include "support/home_on_disk_test.h"
#include "support/pdf_text.h"
#include "support/register_session.h"
#include "support/temp_folder.h"
#include "support/test_application.h"
#include "ui/printing/print_dialogs.h"
#include "ui/printing/qt_printing.h"
#include "ui/printing/qt_program_printer.h"
#include "ui/shell/qt_fonts.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The print dialog chooses a PDF file, or is cancelled; the preview is drawn offscreen.
class PdfDialogs final : public PrintDialogs {
 public:
  std::string file;
  bool cancel = false;
  double pageHeightInches = 0;  // 0 keeps the printer's paper
  int choices = 0;
  int previewPages = -1;

  bool ChoosePrinter(QPrinter& printer) override {
    ++choices;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    if (pageHeightInches > 0) {
      printer.setPageSize(QPageSize(QSizeF(8.5, pageHeightInches), QPageSize::Inch));
    }
    return !cancel;
  }
  void Preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [&paint](QPrinter* shown) { paint(*shown); });
    preview.updatePreview();
    previewPages = preview.pageCount();
  }
  void PageSetup(QPrinter&) override {}
};

class PrintingTest : public HomeOnDiskTest {
 protected:
  PrintingTest() {
    dialogs.file = (folder.Path() / "out.pdf").string();
    session.view.SetPrinting(&printing);
  }

  bool Printed() const { return QFile::exists(QString::fromStdString(dialogs.file)); }

  QApplication& application = TestApplication();
  TempFolder folder{"printing"};
  RegisterSession session;
  UserFolders folders{disk, disk, environment, "/opt/kexa", session.io.ui};
  CheckTemplates templates{disk, disk, disk, folders, session.io.ui};
  PdfDialogs dialogs;
  QtProgramPrinter printer{dialogs, &QtRegisterFont};
  QtPrinting printing{{session.calendar, session.io.ui, session.io.services, session.settings,
                       session.metrics, templates, printer, nullptr}};
};

TEST_F(PrintingTest, PrintsTheWholeRegisterWithOneRowSelected) {
  session.Open("checking.kxf");
  session.Take();
  session.Press(Key::Ctrl(KeyCode::P));
  ASSERT_TRUE(Printed());
  const std::string text = PdfText(dialogs.file);
  EXPECT_THAT(text, HasSubstr("Amount"));
  EXPECT_THAT(text, HasSubstr("Pay Name"));
  EXPECT_THAT(text, HasSubstr("Balance"));
  for (const char* row : {"Corner Grocer", "Payroll", "Landlord", "Car Dealer", "Gas Station"}) {
    EXPECT_THAT(text, HasSubstr(row));
  }
  EXPECT_THAT(text, HasSubstr("-2250.00"));
  EXPECT_THAT(session.Take(), IsEmpty());
}

TEST_F(PrintingTest, PrintsOnlyTheSelectedRowsWhenThereAreSeveral) {
  session.Open("checking.kxf");
  session.Press(Key::Ctrl(KeyCode::Home));
  session.Press(Key::Shift(KeyCode::Down));
  session.Take();
  session.Press(Key::Ctrl(KeyCode::P));
  const std::string text = PdfText(dialogs.file);
  EXPECT_THAT(text, HasSubstr("Corner Grocer"));
  EXPECT_THAT(text, HasSubstr("Payroll"));
  EXPECT_THAT(text, Not(HasSubstr("Landlord")));
}

TEST_F(PrintingTest, PrintsTheBankGridWhenItIsActive) {
  session.Open("reconcile.kxf");
  session.Command(CommandId::SwitchGrid);
  session.Take();
  session.Press(Key::Ctrl(KeyCode::P));
  const std::string text = PdfText(dialogs.file);
  EXPECT_THAT(text, HasSubstr("GROCER"));
  EXPECT_THAT(text, HasSubstr("UNKNOWN"));
  EXPECT_THAT(text, Not(HasSubstr("Electric")));
}

TEST_F(PrintingTest, ARestrictedViewPrintsOnlyTheRowsShown) {
  session.Open("checking.kxf");
  ASSERT_TRUE(RestrictToCleared(session.doc, true));
  session.Take();
  session.Press(Key::Ctrl(KeyCode::P));
  const std::string text = PdfText(dialogs.file);
  EXPECT_THAT(text, HasSubstr("Corner Grocer"));
  EXPECT_THAT(text, HasSubstr("Gas Station"));
  EXPECT_THAT(text, Not(HasSubstr("Landlord")));
}

TEST_F(PrintingTest, PrintsTheShownColumnsInTheGridsOrder) {
  const auto hidden = static_cast<std::int32_t>(ColumnLayout::kHiddenBit);
  session.settings.columnLayout = ColumnLayout({1, 0, 2, 3, 4 | hidden, 5, 6, 7, 8});
  session.Open("checking.kxf");
  session.Take();
  session.Press(Key::Ctrl(KeyCode::P));
  const std::string text = PdfText(dialogs.file);
  EXPECT_THAT(text, Not(HasSubstr("Memo")));
  EXPECT_THAT(text, Not(HasSubstr("March rent")));
  EXPECT_LT(text.find("Pay Name"), text.find("Amount"));
  EXPECT_LT(text.find("Landlord"), text.find("-1200.00"));
}

// On paper that holds a few rows the register takes several pages; the printer's range
// then names them all.
TEST_F(PrintingTest, ThePageRangeBecomesThePagesPrinted) {
  dialogs.pageHeightInches = 2;
  session.Open("checking.kxf");
  session.Take();
  session.Press(Key::Ctrl(KeyCode::P));
  const std::string text = PdfText(dialogs.file);
  const auto pages = std::count(text.begin(), text.end(), '\f');
  ASSERT_GT(pages, 1);
  EXPECT_EQ(printer.Printer().fromPage(), 1);
  EXPECT_EQ(printer.Printer().toPage(), pages);
}

TEST_F(PrintingTest, ACancelledDialogPrintsNothing) {
  session.Open("checking.kxf");
  session.Take();
  dialogs.cancel = true;
  session.Press(Key::Ctrl(KeyCode::P));
  session.Press(Key::Ctrl(KeyCode::K));
  EXPECT_EQ(dialogs.choices, 2);
  EXPECT_FALSE(Printed());
  EXPECT_THAT(session.Take(), IsEmpty());
}

TEST_F(PrintingTest, APrinterThatCannotStartIsReported) {
  session.Open("checking.kxf");
  session.Take();
  dialogs.file = (folder.Path() / "missing" / "out.pdf").string();
  session.Command(CommandId::FilePrint);
  EXPECT_THAT(session.Take(), ElementsAre("message: The printer could not be started."));
}

TEST_F(PrintingTest, PreviewDrawsThePagesWithoutTheDialog) {
  session.Open("checking.kxf");
  session.Take();
  session.Command(CommandId::FilePrintPreview);
  EXPECT_EQ(dialogs.previewPages, 1);
  EXPECT_EQ(dialogs.choices, 0);
  EXPECT_THAT(session.Take(), IsEmpty());
}

TEST_F(PrintingTest, ACheckCarriesTheAmountInWordsWithStarFill) {
  session.OpenText("check.kxf",
                   "{\n#ver 1.1\n#StartBal 5000.00\n}\nZBT 0\nD03/09/24\nT-1234.56\nC \n"
                   "PCity Water\nMAccount 4471\n^\nZBT 0\nD03/10/24\nT-5.00\nC \nPOther\n^\n");
  session.Take();
  session.Press(Key::Ctrl(KeyCode::Home));
  session.Press(Key::Ctrl(KeyCode::K));
  ASSERT_TRUE(Printed());
  const std::string text = PdfText(dialogs.file);
  EXPECT_TRUE(QString::fromStdString(text).contains(QRegularExpression(
      QStringLiteral("One Thousand Two Hundred Thirty-Four and 56/100( \\*){5,}"))))
      << text;
  EXPECT_THAT(text, HasSubstr("1,234.56"));
  EXPECT_THAT(text, HasSubstr("City Water"));
  EXPECT_THAT(text, HasSubstr("Account 4471"));
  EXPECT_THAT(text, HasSubstr("03/09/24"));
  EXPECT_THAT(text, Not(HasSubstr("Other")));
}

// The calibration dialog closes as soon as it is shown, with OK or Cancel.
void CloseNextDialog(bool accept) {
  QTimer::singleShot(0, [accept] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    if (accept) {
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
}

TEST_F(PrintingTest, CancellingTheCalibrationRereadsOrRewritesTheUserTemplate) {
  session.Open("checking.kxf");
  session.Take();
  const std::string file = "/home/ann/.local/share/Norvane/Kexa/templates/Home.kxc";
  CheckTemplate home = DefaultCheckTemplate();
  home.offsetDown = 1440;
  templates.Current() = home;
  session.settings.checkTemplateName = "Home";
  CloseNextDialog(false);
  session.Command(CommandId::CalibrateCheck);
  EXPECT_EQ(disk.files[file], WriteCheckTemplate(home));  // written back: it had gone

  CheckTemplate onDisk = home;
  onDisk.offsetRight = 720;
  disk.files[file] = WriteCheckTemplate(onDisk);
  CloseNextDialog(false);
  session.Command(CommandId::CalibrateCheck);
  EXPECT_EQ(templates.Current(), onDisk);

  CloseNextDialog(true);
  session.Command(CommandId::CalibrateCheck);
  EXPECT_EQ(session.settings.checkTemplateName, "Home");
  EXPECT_EQ(templates.Current().offsetRight, 720);
  EXPECT_THAT(session.Take(), IsEmpty());
}

}  // namespace
}  // namespace kexa
