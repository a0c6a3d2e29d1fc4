#pragma once

#include <functional>
#include <string>

namespace kexa {

// How a text ended: played to its end, or stopped before it (a text dropped before it
// began is cut too); before that, Sounding once its first samples have played.
enum class Hearing { Sounding, Heard, Cut };
// Told, on a worker thread, when each text that is not empty began to sound and how it
// ended.
using HearingLog = std::function<void(Hearing, const std::string& text)>;

}  // namespace kexa
