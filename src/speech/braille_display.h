#pragma once

#include <optional>
#include <string_view>

namespace kexa {

// What a braille display's keys ask for: pan the window, route to the cell under a
// routing key (counted from 0), or move as the arrow keys do.
enum class BrailleKeyKind { PanLeft, PanRight, Route, Up, Down, Left, Right };

struct BrailleKey {
  BrailleKeyKind kind = BrailleKeyKind::PanRight;
  int cell = 0;  // for Route
  friend bool operator==(const BrailleKey&, const BrailleKey&) = default;
};

// A refreshable braille display: a row of cells the program writes text to (the
// display's driver translates it to braille) and keys it reads.
class BrailleDisplay {
 public:
  virtual ~BrailleDisplay() = default;
  // Cells on the display; 0 while none is connected.
  virtual int Width() const = 0;
  virtual void Write(std::string_view text) = 0;
  // The next key pressed, none when no key waits.
  virtual std::optional<BrailleKey> ReadKey() = 0;
};

}  // namespace kexa
