#pragma once

#include <functional>
#include <string>

namespace kexa {

// How a text ended: played to its end, or stopped before it (a text dropped before it
// began is cut too).
enum class Hearing { Heard, Cut };
// Told, on a worker thread, how each text that is not empty ended.
using HearingLog = std::function<void(Hearing, const std::string& text)>;

}  // namespace kexa
