#include "printing/embosser_text.h"

#include <algorithm>

#include "model/transaction.h"
#include "printing/braille_wrap.h"
#include "values/amount_text.h"
#include "values/calendar.h"
#include "values/case_fold.h"
#include "values/utf8.h"

namespace kexa {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kFormFeed = '\x0C';
constexpr int kNarrowestAmount = 5;
// Room reserved for the text of one transaction.
constexpr std::size_t kReservePerTransaction = 230;

struct Widths {
  int amount = kNarrowestAmount;
  int balance = kNarrowestAmount;
};

int TextLength(const std::string& text) { return static_cast<int>(text.size()); }

// The widest "%+.2f" texts of the amounts and of the running balances.
Widths FieldWidths(const TransactionList& printList) {
  Widths widths;
  for (const Transaction& t : printList) {
    widths.amount = std::max(widths.amount, TextLength(SignedAmountText(t.amount)));
    widths.balance = std::max(widths.balance, TextLength(SignedAmountText(t.balance)));
  }
  return widths;
}

std::string PaddedLeft(const std::string& text, int width) {
  return std::string(static_cast<std::size_t>(std::max(width - TextLength(text), 0)), ' ') + text;
}

// Lower case with the first character in capitals, for the Latin letters.
std::string SentenceCase(std::string_view text) {
  const std::string lower = FoldCase(text);
  std::size_t end = 0;
  const char32_t first = NextCodePoint(lower, end);
  const bool latin1Lower = first >= 0xE0 && first <= 0xFE && first != 0xF7;
  if ((first < 'a' || first > 'z') && !latin1Lower) return lower;
  std::string result;
  AppendUtf8(result, first - 0x20);
  return result + lower.substr(end);
}

class EntryBuilder {
 public:
  EntryBuilder(const EmbosserPageGeometry& geometry, const Calendar& calendar,
               const BrailleTranslate& translate, Widths widths)
      : geometry_(geometry), calendar_(calendar), translate_(translate), widths_(widths) {}

  // The entry of one transaction, without the line end after its last line; its line
  // count through lines.
  std::string Build(const Transaction& t, int& lines) const {
    const std::string balance = SignedAmountText(t.balance);
    const int indent =
        geometry_.leftMargin + widths_.amount + 1 + (widths_.balance - TextLength(balance)) + 2;
    std::string entry = FirstLine(t, balance);
    lines = 1;
    entry += Wrapped(SentenceCase(t.payee), indent, lines);
    entry += kLineEnd;
    if (!t.item.empty()) {
      entry += ItemLine(t.item, indent);
      entry += kLineEnd;
      ++lines;
    }
    if (t.memo.empty()) {
      ++lines;
    } else {
      entry += Wrapped(SentenceCase(t.memo), indent, lines);
    }
    return entry;
  }

 private:
  std::string FirstLine(const Transaction& t, const std::string& balance) const {
    std::string line(static_cast<std::size_t>(geometry_.leftMargin), ' ');
    line += PaddedLeft(SignedAmountText(t.amount), widths_.amount);
    line += ' ';
    line += PaddedLeft(balance, widths_.balance);
    line += ' ';
    line += calendar_.FormatDate(t.date);
    line += t.IsCleared() ? " x" : " -";
    line += kLineEnd;
    return line;
  }

  std::string Wrapped(const std::string& text, int indent, int& lines) const {
    WrappedText wrapped =
        WrapBrailleText(translate_(text), geometry_.lineLength - geometry_.leftMargin, indent);
    lines += wrapped.lines;
    return wrapped.text;
  }

  std::string ItemLine(const std::string& item, int indent) const {
    const std::string line = std::string(static_cast<std::size_t>(std::max(indent, 0)), ' ') +
                             translate_(FoldCase(item));
    return std::string(Utf8Prefix(line, static_cast<std::size_t>(geometry_.lineLength)));
  }

  const EmbosserPageGeometry& geometry_;
  const Calendar& calendar_;
  const BrailleTranslate& translate_;
  Widths widths_;
};

void AppendLineEnds(std::string& text, int count) {
  for (int i = 0; i < count; ++i) text += kLineEnd;
}

}  // namespace

std::string EmbosserText(const TransactionList& printList, const EmbosserPageGeometry& geometry,
                         const Calendar& calendar, const BrailleTranslate& translate) {
  const EntryBuilder builder(geometry, calendar, translate, FieldWidths(printList));
  const int starting = geometry.startingLineCount;
  std::string text;
  text.reserve(kReservePerTransaction * printList.size());
  int line = starting;
  bool newPage = true;
  for (const Transaction& t : printList) {
    if (newPage) AppendLineEnds(text, starting);
    int count = 0;
    const std::string entry = builder.Build(t, count);
    // An entry taller than a page goes on the page it starts, never after an empty one.
    if (count > geometry.linesPerPage - line && line > starting) {
      text += kFormFeed;
      AppendLineEnds(text, starting);
      line = starting;
    }
    text += entry;
    line += count;
    newPage = line >= geometry.linesPerPage;
    if (newPage) {
      text += kFormFeed;
      line = starting;
    } else {
      text += kLineEnd;
    }
  }
  if (!newPage) text += kFormFeed;
  return text;
}

}  // namespace kexa
