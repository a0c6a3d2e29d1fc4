#pragma once

#include <string>

#include "speech/speech_trace.h"
#include "speech/trace_file.h"

namespace kexa {

// The line a trace file holds for an utterance: "speak TEXT" (spoken or forced),
// "reader TEXT", "sound NAME", "sound-wait NAME" or "status TEXT". A line break inside the
// text is written as "\n".
std::string TraceLine(const Utterance& utterance);

// Appends one line per event to a file, each flushed at once, for tests of the whole
// program: every utterance that reached an output, and "beep" for the system beep.
class FileTrace final : public SpeechTrace {
 public:
  explicit FileTrace(const std::string& path) : file_(path) {}

  bool IsOpen() const { return file_.IsOpen(); }
  void Record(const Utterance& utterance) override;
  void RecordBeep();

 private:
  TraceFile file_;
};

}  // namespace kexa
