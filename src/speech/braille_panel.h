#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kexa {

class BrailleDisplay;

// Where a grid column's text begins in the text shown: a routing key over it goes to
// that column (its display position).
struct BrailleField {
  int start = 0;
  int column = 0;
  friend bool operator==(const BrailleField&, const BrailleField&) = default;
};

// What the braille display shows: the cursor's position as last said, or for a few
// seconds a message, one display width at a time.
class BraillePanel {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kMessageTime{4};

  // None while no display is connected; the text is written again when one comes.
  void SetDisplay(BrailleDisplay* display);

  void ShowPosition(std::string_view text, std::vector<BrailleField> fields);
  void ShowMessage(std::string_view text, Clock::time_point now);
  // After a message's time the position comes back.
  void Tick(Clock::time_point now);

  void PanLeft();
  void PanRight();
  // The column under routing key `cell` of the window shown; -1 over a message or past
  // the text.
  int ColumnAt(int cell) const;

  // The part of the text on the display now.
  std::string Shown() const;

 private:
  const std::string& Text() const { return messageShown_ ? message_ : position_; }
  int Width() const;
  void Refresh();

  BrailleDisplay* display_ = nullptr;
  std::string position_;
  std::vector<BrailleField> fields_;
  std::string message_;
  bool messageShown_ = false;
  Clock::time_point messageEnd_{};
  int windowStart_ = 0;
};

}  // namespace kexa
