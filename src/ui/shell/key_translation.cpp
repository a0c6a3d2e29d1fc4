#include "ui/shell/key_translation.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace kexa {

namespace {

constexpr std::array<std::pair<int, KeyCode>, 18> kNamedKeys{{
    {Qt::Key_Backspace, KeyCode::Backspace},
    {Qt::Key_Tab, KeyCode::Tab},
    {Qt::Key_Backtab, KeyCode::Tab},
    {Qt::Key_Return, KeyCode::Enter},
    {Qt::Key_Enter, KeyCode::Enter},
    {Qt::Key_Escape, KeyCode::Escape},
    {Qt::Key_Space, KeyCode::Space},
    {Qt::Key_PageUp, KeyCode::PageUp},
    {Qt::Key_PageDown, KeyCode::PageDown},
    {Qt::Key_End, KeyCode::End},
    {Qt::Key_Home, KeyCode::Home},
    {Qt::Key_Left, KeyCode::Left},
    {Qt::Key_Up, KeyCode::Up},
    {Qt::Key_Right, KeyCode::Right},
    {Qt::Key_Down, KeyCode::Down},
    {Qt::Key_Insert, KeyCode::Insert},
    {Qt::Key_Delete, KeyCode::Delete},
    {Qt::Key_Menu, KeyCode::ContextMenu},
}};

KeyCode CodeOf(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (qtKey - Qt::Key_0));
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (qtKey - Qt::Key_A));
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (qtKey - Qt::Key_F1));
  }
  for (const auto& [named, code] : kNamedKeys) {
    if (named == qtKey) return code;
  }
  return KeyCode::None;
}

}  // namespace

std::optional<Key> KeyFromEvent(const QKeyEvent& event) {
  const KeyCode code = CodeOf(event.key());
  if (code == KeyCode::None) return std::nullopt;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  Key key{code, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
          modifiers.testFlag(Qt::AltModifier)};
  // Shift+Tab arrives as Backtab, sometimes without the Shift modifier.
  if (event.key() == Qt::Key_Backtab) key.shift = true;
  return key;
}

}  // namespace kexa
