#pragma once

#include <string>
#include <vector>

#include "contracts/print_painter.h"
#include "contracts/register_font.h"
#include "model/column_id.h"
#include "model/date_position.h"
#include "printing/register_print_layout.h"

namespace kexa {

class Calendar;
class Ui;

// What a register print is made of: the transactions in grid order, the grid's columns
// in display order, and the register font with the screen it was chosen on.
struct RegisterPrintRequest {
  TransactionList transactions;
  std::vector<ColumnId> columns;
  RegisterFont font;
  int screenDpiY = 96;
  std::string pageTitle{};  // above the header row of each page when not empty
};

// The account, the view and the date, as each page names them.
std::string RegisterPageTitle(const std::string& account, bool restricted, const std::string& date);

// The register as a ruled table: a bold header row on every page, one line per
// transaction with a rule under it, and lines between the columns, each column as wide
// as its texts within the page.
class RegisterPrintJob final : public PrintJob {
 public:
  RegisterPrintJob(RegisterPrintRequest request, const Calendar& calendar, Ui& ui);

  const RegisterPageLayout& Layout() const { return layout_; }

  int Begin(PrintPainter& painter, const PrintDevice& device) override;
  void PrintPage(PrintPainter& painter, int page) override;
  void End() override;

 private:
  int ColumnCount() const { return static_cast<int>(request_.columns.size()); }
  void SelectFont(PrintPainter& painter, int weight);
  std::vector<int> WidestTexts(PrintPainter& painter);
  void PrintHeader(PrintPainter& painter);
  void PrintColumnLines(PrintPainter& painter, int rows);

  RegisterPrintRequest request_;
  const Calendar& calendar_;
  Ui& ui_;
  RegisterFont printerFont_;
  bool fontMade_ = true;
  RegisterPageLayout layout_;
};

}  // namespace kexa
