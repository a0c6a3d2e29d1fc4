#pragma once

#include <cstdint>

namespace kexa {

// The keys the program tells apart. The values are the usual virtual-key numbers, so
// letters and digits are their upper-case characters.
enum class KeyCode : std::uint16_t {
  None = 0x00,
  Backspace = 0x08,
  Tab = 0x09,
  Enter = 0x0D,
  Escape = 0x1B,
  Space = 0x20,
  PageUp = 0x21,
  PageDown = 0x22,
  End = 0x23,
  Home = 0x24,
  Left = 0x25,
  Up = 0x26,
  Right = 0x27,
  Down = 0x28,
  Insert = 0x2D,
  Delete = 0x2E,
  Digit0 = 0x30,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  A = 0x41,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  ContextMenu = 0x5D,
  F1 = 0x70,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// A key pressed with the modifier keys held at that moment.
struct Key {
  KeyCode code = KeyCode::None;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;

  static constexpr Key Plain(KeyCode code) { return Key{code, false, false, false}; }
  static constexpr Key Shift(KeyCode code) { return Key{code, true, false, false}; }
  static constexpr Key Ctrl(KeyCode code) { return Key{code, false, true, false}; }
  static constexpr Key Alt(KeyCode code) { return Key{code, false, false, true}; }

  friend bool operator==(const Key&, const Key&) = default;
};

}  // namespace kexa
