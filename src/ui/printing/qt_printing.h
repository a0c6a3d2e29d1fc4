#pragma once

#include <functional>
#include <memory>

#include "contracts/print_painter.h"
#include "contracts/register_view_commands.h"
#include "view/print_commands.h"

class QWidget;

namespace kexa {

class AppServices;
class CKXDoc;
class Calendar;
class CheckTemplates;
class FontMetrics;
class PagePrinter;
class ProgramPrinter;
class Ui;
struct CheckTemplate;
struct Settings;

struct QtPrintingParts {
  const Calendar& calendar;
  Ui& ui;
  AppServices& services;
  Settings& settings;
  const FontMetrics& metrics;
  CheckTemplates& templates;
  ProgramPrinter& printer;
  QWidget* window;  // the dialogs' parent
};

// Printing for every register view on the program's one printer: the register as a
// table, printed or previewed, and checks on the current template. The print list is
// taken when the pages are made, after the dialog.
class QtPrinting final : public PrintCommands {
 public:
  explicit QtPrinting(QtPrintingParts parts);

  void StartPrint(CKXGridView& view, PrintStart start) override;
  void CalibrateCheck(CKXGridView& view) override;
  // The check of the view's current payment on this template, through the print dialog.
  void PrintCheck(CKXGridView& view, const CheckTemplate& layout);
  // The page set-up dialog on the printer the next jobs use.
  void PrintSetup();

 private:
  using JobMaker = std::function<std::unique_ptr<PrintJob>()>;
  std::unique_ptr<PrintJob> RegisterJob(CKXDoc& doc, bool restricted) const;
  std::unique_ptr<PrintJob> CheckJob(CKXDoc& doc, const CheckTemplate& layout) const;
  void Run(const JobMaker& make, PrintStart start);
  void Print(const JobMaker& make, PagePrinter& printer);

  QtPrintingParts parts_;
};

}  // namespace kexa
