#pragma once

#include <string>

namespace kexa {

// The speech engine library, called through its entry point with an opcode. Results are
// the engine's: 0 is success.
class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // Opcode 3.
  virtual int Speak(const std::string& text) = 0;
  // Opcode 8: start the self-voicing hook.
  virtual int StartHook() = 0;
  // Opcode 9: stop the self-voicing hook.
  virtual int StopHook() = 0;
  // Opcode 4, sent right after opcode 9.
  virtual int AfterHookStopped() = 0;
  // Opcode 17: the engine's information text; an engine without one gives none.
  virtual std::string InformationText() { return {}; }
  // Opcode 38: the manual in `folder`, shown by the engine; an engine without a manual
  // window refuses.
  virtual int OpenManual(const std::string& folder) {
    (void)folder;
    return -1;
  }
};

}  // namespace kexa
