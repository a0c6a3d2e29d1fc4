#include "speech/file_trace.h"

#include <string_view>

namespace kexa {

namespace {

std::string_view TraceWord(UtteranceKind kind) {
  switch (kind) {
    case UtteranceKind::Spoken:
    case UtteranceKind::Forced:
      return "speak";
    case UtteranceKind::ToReader:
      return "reader";
    case UtteranceKind::Sound:
      return "sound";
    case UtteranceKind::SoundAndWait:
      return "sound-wait";
    case UtteranceKind::Status:
      return "status";
  }
  return "?";
}

}  // namespace

std::string TraceLine(const Utterance& utterance) {
  return TraceLine(TraceWord(utterance.kind), utterance.text);
}

void FileTrace::Record(const Utterance& utterance) { file_.Write(TraceLine(utterance)); }

void FileTrace::RecordBeep() { file_.Write("beep"); }

}  // namespace kexa
