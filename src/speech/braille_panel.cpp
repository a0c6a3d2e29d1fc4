#include "speech/braille_panel.h"

#include <algorithm>

#include "speech/braille_display.h"
#include "values/utf8.h"

namespace kexa {

namespace {

int CharacterCount(std::string_view text) { return static_cast<int>(Utf8Length(text)); }

// The text from character `first`, at most `count` characters.
std::string Characters(std::string_view text, int first, int count) {
  const std::string_view skipped = Utf8Prefix(text, static_cast<std::size_t>(first));
  const std::string_view rest = text.substr(skipped.size());
  return std::string(Utf8Prefix(rest, static_cast<std::size_t>(count)));
}

}  // namespace

void BraillePanel::SetDisplay(BrailleDisplay* display) {
  display_ = display;
  windowStart_ = 0;
  Refresh();
}

void BraillePanel::ShowPosition(std::string_view text, std::vector<BrailleField> fields) {
  position_ = text;
  fields_ = std::move(fields);
  messageShown_ = false;
  windowStart_ = 0;
  Refresh();
}

void BraillePanel::ShowMessage(std::string_view text, Clock::time_point now) {
  message_ = text;
  messageShown_ = true;
  messageEnd_ = now + kMessageTime;
  windowStart_ = 0;
  Refresh();
}

void BraillePanel::Tick(Clock::time_point now) {
  if (!messageShown_ || now < messageEnd_) return;
  messageShown_ = false;
  windowStart_ = 0;
  Refresh();
}

int BraillePanel::Width() const { return display_ ? std::max(display_->Width(), 1) : 1; }

void BraillePanel::PanLeft() {
  if (windowStart_ == 0) return;
  windowStart_ = std::max(windowStart_ - Width(), 0);
  Refresh();
}

void BraillePanel::PanRight() {
  if (windowStart_ + Width() >= CharacterCount(Text())) return;
  windowStart_ += Width();
  Refresh();
}

int BraillePanel::ColumnAt(int cell) const {
  if (messageShown_ || cell < 0 || cell >= Width()) return -1;
  const int at = windowStart_ + cell;
  if (at >= CharacterCount(position_)) return -1;
  int column = -1;
  for (const BrailleField& field : fields_) {
    if (field.start <= at) column = field.column;
  }
  return column;
}

std::string BraillePanel::Shown() const { return Characters(Text(), windowStart_, Width()); }

void BraillePanel::Refresh() {
  if (display_ && display_->Width() > 0) display_->Write(Shown());
}

}  // namespace kexa
