#pragma once

#include <string>

#include "speech/utterance.h"

namespace kexa {

// The speech engine library, called through its entry point with an opcode. Results are
// the engine's: 0 is success.
class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // Opcode 3; the engine hears the texts of one turn as one (see SpeechTurn).
  virtual int Speak(const std::string& text, SpeechKind kind) = 0;
  // Opcode 8: start the self-voicing hook.
  virtual int StartHook() = 0;
  // Opcode 9: stop the self-voicing hook.
  virtual int StopHook() = 0;
  // Opcode 4, sent right after opcode 9.
  virtual int AfterHookStopped() = 0;
  // Opcode 5: the engine's voice settings dialog, over the main window if there is one.
  virtual int AdjustVoice() = 0;
  // Opcode 17: the engine's information text for the About box.
  virtual std::string Information() = 0;
  // Opcode 38: the manual, from the program's "kx_doc" folder.
  virtual int OpenHelp() = 0;
};

}  // namespace kexa
