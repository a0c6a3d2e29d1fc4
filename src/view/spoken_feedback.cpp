#include "view/spoken_feedback.h"

#include <algorithm>
#include <array>
#include <vector>

#include "contracts/settings.h"
#include "document/ckx_doc.h"
#include "speech/app_services.h"
#include "values/amount_text.h"
#include "values/calendar.h"
#include "values/money_in_words.h"
#include "values/utf8.h"
#include "view/view_grids.h"

namespace kexa {

namespace {

constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

std::string SpokenCell(std::string_view text) {
  if (text.empty()) return "blank";
  if (text == "---") return "dash dash dash";
  return std::string(text);
}

// Parts said one after another, each standing for a grid column on the braille display.
class SpokenLine {
 public:
  void Add(std::string_view part, int column) {
    if (!fields_.empty()) text_ += ' ';
    fields_.push_back({static_cast<int>(Utf8Length(text_)), column});
    text_ += part;
  }
  const std::string& Text() const { return text_; }
  std::vector<BrailleField>& Fields() { return fields_; }

 private:
  std::string text_;
  std::vector<BrailleField> fields_;
};

}  // namespace

void SpokenFeedback::Say(std::string_view text, bool always) {
  context_.services.Speak(text, always);
}

void SpokenFeedback::SayPosition(std::string_view text, bool always,
                                 std::vector<BrailleField> fields) {
  context_.services.Speak(text, always, SpeechKind::Position, std::move(fields));
}

// A screen reader reads the grid itself while the program's own voice is off.
bool SpokenFeedback::ReaderSpeaks() const {
  return context_.services.ScreenReaderRunning() && !context_.services.HookRunning();
}

void SpokenFeedback::SpeakPosition(SpeakMode mode, bool cellOnly, bool always) {
  if (skipNextSpeech_) {
    skipNextSpeech_ = false;
    return;
  }
  GridModel& grid = grids_.Active();
  const int row = grid.RowSel();
  const int col = grid.ColSel();
  const std::string heading(grid.TextMatrix(0, col));
  const std::string cell =
      SpokenCell(SpokenFigures(grids_.ColumnAt(col), grid.TextMatrix(row, col)));
  const bool movedInRow = col != lastSpokenCol_ && row == lastSpokenRow_;
  if (mode == SpeakMode::Cell || movedInRow) {
    SpeakCell(heading, cell, cellOnly, always);
  } else {
    SpeakRow(row, col, cell, always);
  }
  lastSpokenCol_ = col;
  lastSpokenRow_ = row;
}

void SpokenFeedback::SpeakCell(const std::string& heading, const std::string& cell, bool cellOnly,
                               bool always) {
  const HeadingMode headingMode = context_.settings.headingMode;
  std::string text = cell;
  if (!cellOnly && headingMode == HeadingMode::BeforeCell) text = heading + " " + cell;
  if (!cellOnly && headingMode == HeadingMode::AfterCell) text = cell + " " + heading;
  std::vector<BrailleField> fields{{0, grids_.Active().ColSel()}};
  if (!ReaderSpeaks() || always) return SayPosition(text, always, std::move(fields));
  if (headingMode == HeadingMode::BeforeCell || headingMode == HeadingMode::AfterCell) {
    SayPosition(heading, true, std::move(fields));
  }
}

void SpokenFeedback::SpeakRow(int row, int col, const std::string& cell, bool always) {
  if (context_.settings.highlightRow != 0) return SpeakTransaction(false);
  GridModel& grid = grids_.Active();
  if (row - grid.FixedRows() >= doc_.Count(grids_.ActiveList()))
    return SayPosition("empty transaction", always);
  const int amountAt = grids_.PositionOf(ColumnId::Amount);
  const int payNameAt = grids_.PositionOf(ColumnId::PayName);
  const std::string amount = SpokenFigures(ColumnId::Amount, grid.TextMatrix(row, amountAt));
  const std::string payName(grid.TextMatrix(row, payNameAt));
  const ColumnId column = grids_.ColumnAt(col);
  const bool onAmountOrPayName = column == ColumnId::Amount || column == ColumnId::PayName;
  SpokenLine line;
  if (!onAmountOrPayName) line.Add(cell, col);
  if (onAmountOrPayName && col == 0) {
    line.Add(amount, amountAt);
    line.Add(payName, payNameAt);
  } else {
    line.Add(payName, payNameAt);
    line.Add(amount, amountAt);
  }
  SayPosition(line.Text(), always, std::move(line.Fields()));
}

void SpokenFeedback::SpeakTransaction(bool always) {
  GridModel& grid = grids_.Active();
  const ListKind list = grids_.ActiveList();
  const int index = grid.RowData(grid.Row());
  if (index < 0 || index >= doc_.Count(list)) return SayPosition("blank transaction", true);
  std::string line = doc_.RowText(list, index);
  if (line.empty()) return;
  if (line.front() == '+') line.erase(0, 1);
  SpokenLine spoken;
  std::size_t start = 0;
  for (int position = 0; start <= line.size(); ++position) {
    const std::size_t tab = std::min(line.find('\t', start), line.size());
    spoken.Add(
        SpokenFigures(grids_.ColumnAt(position), std::string_view(line).substr(start, tab - start)),
        position);
    start = tab + 1;
  }
  SayPosition(spoken.Text(), always, std::move(spoken.Fields()));
}

// Amounts and balances as money when the user asked for it, else the figures as shown.
std::string SpokenFeedback::SpokenFigures(ColumnId column, std::string_view text) const {
  const bool figures = column == ColumnId::Amount || column == ColumnId::Balance;
  if (!figures || context_.settings.moneyInWords == 0) return std::string(text);
  return MoneyInWords(text);
}

void SpokenFeedback::SayBalance(bool cleared, bool always) {
  const RegisterBalances balances = doc_.ClearedAndTotal();
  if (cleared) {
    Say("cleared balance is " + SpokenFigures(ColumnId::Balance, AmountText(balances.cleared)),
        always);
  } else {
    Say("total balance is " + SpokenFigures(ColumnId::Balance, AmountText(balances.total)), always);
  }
}

void SpokenFeedback::ShowDateStatus() {
  GridModel& grid = grids_.Register();
  const int index = grid.RowData(grid.Row());
  if (index < 0 || index >= doc_.Count(kRegisterList)) return context_.services.ShowStatus("");
  const DateValue date = doc_.At(index, kRegisterList).date;
  std::string text(kWeekdays[static_cast<std::size_t>(WeekdayOfDate(date))]);
  text += ' ';
  text += context_.calendar.FormatDate(date);
  context_.services.ShowStatus(text);
}

void SpokenFeedback::CheckMinimumBalance() {
  GridModel& grid = grids_.Register();
  const int index = grid.RowData(grid.Row());
  if (index < 0 || index >= doc_.Count(kRegisterList)) return;
  const Transaction& t = doc_.At(index, kRegisterList);
  if (!doc_.IsRestricted() && t.balance < doc_.MinBal()) {
    context_.services.ShowStatus("Balance is below $" + AmountText(doc_.MinBal()));
    context_.services.PlaySoundFile(t.IsCleared() ? "MinClear.wav" : "MinBal.wav", false);
    return;
  }
  if (!t.IsCleared()) context_.services.PlaySoundFile("unclear.wav", false);
}

void SpokenFeedback::ForgetPosition() {
  lastSpokenCol_ = -1;
  lastSpokenRow_ = -1;
}

void SpokenFeedback::TakeAsSaid(const GridModel& grid) {
  lastSpokenCol_ = grid.Col();
  lastSpokenRow_ = grid.Row();
}

void SpokenFeedback::MovedQuietly(const GridModel& grid) {
  TakeAsSaid(grid);
  skipNextSpeech_ = false;
}

}  // namespace kexa
