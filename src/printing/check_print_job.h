#pragma once

#include "contracts/print_painter.h"
#include "contracts/register_font.h"
#include "model/date_position.h"
#include "printing/check_template.h"

namespace kexa {

class Calendar;
class Ui;

// The check font: 10 points on the printer.
RegisterFont CheckPrinterFont(int printerDpiY);

// A template field moved by the template's offsets, in device units: left, right and top
// from twips at the horizontal resolution, the bottom a line of the font below the top.
DeviceBox CheckFieldBox(const CheckTemplate& layout, CheckField field, int dpiX, int lineHeight);

// The "* " copies that fill a words field after its text; empty when none fit.
std::string StarFill(const PrintPainter& painter, int fieldWidth, int wordsWidth);

// One payment on one sheet of check stock: the date, pay name, amount, the amount in
// words with star fill, and the memo, each where the template puts it. The first payment
// of the transactions is printed; the template is read when the page is printed.
class CheckPrintJob final : public PrintJob {
 public:
  CheckPrintJob(const CheckTemplate& layout, TransactionList transactions, const Calendar& calendar,
                Ui& ui);

  int Begin(PrintPainter& painter, const PrintDevice& device) override;
  void PrintPage(PrintPainter& painter, int page) override;
  void End() override;

 private:
  const Transaction* FirstPayment() const;
  void PrintWords(PrintPainter& painter, const std::string& words, const DeviceBox& box);

  const CheckTemplate& layout_;
  TransactionList transactions_;
  const Calendar& calendar_;
  Ui& ui_;
  PrintDevice device_;
};

}  // namespace kexa
