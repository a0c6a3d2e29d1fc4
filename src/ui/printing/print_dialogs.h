#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace kexa {

// The print, preview and page set-up dialogs on the program's printer.
class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // The print dialog, offering no choice of pages; false when it was cancelled.
  virtual bool ChoosePrinter(QPrinter& printer) = 0;
  // The preview window, which draws its pages with paint whenever it needs them.
  virtual void Preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
  virtual void PageSetup(QPrinter& printer) = 0;
};

// The platform's dialogs, over the main window.
class QtPrintDialogs final : public PrintDialogs {
 public:
  explicit QtPrintDialogs(QWidget* parent) : parent_(parent) {}

  bool ChoosePrinter(QPrinter& printer) override;
  void Preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
  void PageSetup(QPrinter& printer) override;

 private:
  QWidget* parent_;
};

}  // namespace kexa
