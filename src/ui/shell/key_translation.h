#pragma once

#include <optional>

#include "contracts/key.h"

class QKeyEvent;

namespace kexa {

// The key of a Qt key event with the Shift, Ctrl and Alt keys held; none for keys the
// program does not tell apart (modifier keys alone, punctuation).
std::optional<Key> KeyFromEvent(const QKeyEvent& event);

}  // namespace kexa
