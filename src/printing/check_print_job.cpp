#include "printing/check_print_job.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "contracts/ui.h"
#include "values/amount_in_words.h"
#include "values/calendar.h"
#include "values/format_amount.h"

namespace kexa {

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr std::string_view kStar = "* ";

int ToDevice(long long twips, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

}  // namespace

RegisterFont CheckPrinterFont(int printerDpiY) {
  RegisterFont font;
  font.faceName = "Clarent";
  font.height = -((10 * printerDpiY + 36) / 72);
  font.weight = 400;
  return font;
}

DeviceBox CheckFieldBox(const CheckTemplate& layout, CheckField field, int dpiX, int lineHeight) {
  const TemplateBox& box = layout.Field(field);
  DeviceBox device;
  device.left = ToDevice(static_cast<long long>(box.left) + layout.offsetRight, dpiX);
  device.right = ToDevice(static_cast<long long>(box.right) + layout.offsetRight, dpiX);
  device.top = ToDevice(static_cast<long long>(box.top) + layout.offsetDown, dpiX);
  device.bottom = device.top + lineHeight;
  return device;
}

std::string StarFill(const PrintPainter& painter, int fieldWidth, int wordsWidth) {
  const int gap = fieldWidth - wordsWidth;
  const int starWidth = painter.TextWidth(kStar);
  if (gap <= 0 || starWidth <= 0) return {};
  std::string fill;
  for (int n = gap / starWidth; n > 0; --n) fill += kStar;
  return fill;
}

CheckPrintJob::CheckPrintJob(const CheckTemplate& layout, TransactionList transactions,
                             const Calendar& calendar, Ui& ui)
    : layout_(layout), transactions_(std::move(transactions)), calendar_(calendar), ui_(ui) {}

int CheckPrintJob::Begin(PrintPainter& painter, const PrintDevice& device) {
  device_ = device;
  if (!painter.SelectFont(CheckPrinterFont(device.dpiY))) {
    ui_.ShowMessage("Error creating printer font.");
  }
  return FirstPayment() ? 1 : 0;
}

// A selection may start on a deposit, and a check is never written for one.
const Transaction* CheckPrintJob::FirstPayment() const {
  const auto payment = std::find_if(transactions_.begin(), transactions_.end(),
                                    [](const Transaction& t) { return t.amount.IsNegative(); });
  return payment == transactions_.end() ? nullptr : &*payment;
}

void CheckPrintJob::PrintPage(PrintPainter& painter, int page) {
  const Transaction* payment = FirstPayment();
  if (page != 1 || !payment) return;
  const Transaction& t = *payment;
  const int height = painter.FontHeight();
  const auto box = [&](CheckField field) {
    return CheckFieldBox(layout_, field, device_.dpiX, height);
  };
  const Money amount = Abs(t.amount);
  painter.DrawText(calendar_.FormatDate(t.date), box(CheckField::Date), TextAlign::Left);
  painter.DrawText(t.payee, box(CheckField::PayName), TextAlign::Left);
  painter.DrawText(FormatAmount(amount), box(CheckField::Amount), TextAlign::Right);
  PrintWords(painter, AmountInWords(amount), box(CheckField::Words));
  painter.DrawText(t.memo, box(CheckField::Memo), TextAlign::Left);
}

void CheckPrintJob::PrintWords(PrintPainter& painter, const std::string& words,
                               const DeviceBox& box) {
  painter.DrawText(words, box, TextAlign::Left);
  const std::string fill = StarFill(painter, box.right - box.left, painter.TextWidth(words));
  if (!fill.empty()) painter.DrawText(fill, box, TextAlign::Right);
}

void CheckPrintJob::End() { transactions_.clear(); }

}  // namespace kexa
