#include "ui/printing/qt_printing.h"

#include "contracts/font_metrics.h"
#include "contracts/settings.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "printing/check_print_job.h"
#include "printing/check_template_names.h"
#include "printing/check_templates.h"
#include "printing/register_print_job.h"
#include "ui/check_templates/calibrate_check_dialog.h"
#include "ui/check_templates/save_check_template_dialog.h"
#include "ui/printing/program_printer.h"
#include "values/calendar.h"
#include "view/ckx_grid_view.h"

namespace kexa {

namespace {

// Copies of what the selection gives: for a register print a single row gives every row.
constexpr int kRegisterCopy = 0;
constexpr int kCheckCopy = 1;

}  // namespace

QtPrinting::QtPrinting(QtPrintingParts parts) : parts_(parts) {}

void QtPrinting::StartPrint(CKXGridView& view, PrintStart start) {
  CKXDoc& doc = view.Document();
  switch (view.CurrentPrintMode()) {
    case PrintMode::Register:
      return Run(
          [this, &doc, restricted = view.IsRestricted()] { return RegisterJob(doc, restricted); },
          start);
    case PrintMode::Check:
      return PrintCheck(view, parts_.templates.Current());
    default:
      return;
  }
}

void QtPrinting::PrintCheck(CKXGridView& view, const CheckTemplate& layout) {
  CKXDoc& doc = view.Document();
  Run([this, &doc, &layout] { return CheckJob(doc, layout); }, PrintStart::WithDialog);
}

std::unique_ptr<PrintJob> QtPrinting::RegisterJob(CKXDoc& doc, bool restricted) const {
  RegisterPrintRequest request;
  doc.CopySelected(request.transactions, kRegisterCopy);
  request.columns = parts_.settings.columnLayout.VisibleColumns();
  request.font = parts_.settings.registerFont;
  request.screenDpiY = parts_.metrics.VerticalPixelsPerInch();
  request.pageTitle = RegisterPageTitle(doc.Title(), restricted,
                                        parts_.calendar.FormatDate(parts_.calendar.Today()));
  return std::make_unique<RegisterPrintJob>(std::move(request), parts_.calendar, parts_.ui);
}

std::unique_ptr<PrintJob> QtPrinting::CheckJob(CKXDoc& doc, const CheckTemplate& layout) const {
  TransactionList payments;
  doc.CopySelected(payments, kCheckCopy);
  return std::make_unique<CheckPrintJob>(layout, std::move(payments), parts_.calendar, parts_.ui);
}

void QtPrinting::Run(const JobMaker& make, PrintStart start) {
  ProgramPrinter& printer = parts_.printer;
  if (start == PrintStart::Preview) {
    printer.Preview([this, &make](PagePrinter& shown) { Print(make, shown); });
    return;
  }
  if (start == PrintStart::WithDialog && !printer.ChoosePrinter()) return;
  Print(make, printer);
}

void QtPrinting::Print(const JobMaker& make, PagePrinter& printer) {
  const std::unique_ptr<PrintJob> job = make();
  if (!printer.Run(*job)) parts_.ui.ShowMessage("The printer could not be started.");
}

void QtPrinting::PrintSetup() { parts_.printer.PageSetup(); }

// OK makes the calibrated template current; after Cancel a user template is read again
// from its file, or written back when its file has gone.
void QtPrinting::CalibrateCheck(CKXGridView& view) {
  const int index = view.GetCurrentTransaction(kRegisterList);
  if (index < 0 || index >= view.Document().Count(kRegisterList)) return parts_.ui.Beep();
  CheckTemplates& templates = parts_.templates;
  std::string& name = parts_.settings.checkTemplateName;
  CalibrationParts calibration{
      parts_.calendar,
      templates,
      parts_.ui,
      parts_.services,
      parts_.metrics.TwipsPerPixel(),
      [this, &view](const CheckTemplate& layout) { PrintCheck(view, layout); },
      [this](const std::string& proposed) {
        return SaveCheckTemplateDialog::Ask(proposed, parts_.window);
      }};
  CalibrateCheckDialog dialog(view.Document().At(index, kRegisterList),
                              TemplateChoice{templates.Current(), name, false},
                              std::move(calibration), parts_.window);
  if (dialog.exec() == QDialog::Accepted) {
    templates.Current() = dialog.Choice().layout;
    name = dialog.Choice().name;
  } else if (!IsBuiltInTemplateName(name) &&
             !templates.LoadCheckTemplate(name, templates.Current())) {
    templates.SaveCheckTemplate(templates.Current(), name);
  }
}

}  // namespace kexa
