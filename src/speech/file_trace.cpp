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
  std::string line(TraceWord(utterance.kind));
  line += ' ';
  for (char c : utterance.text) {
    if (c == '\n') {
      line += "\\n";
    } else if (c != '\r') {
      line += c;
    }
  }
  return line;
}

FileTrace::FileTrace(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

void FileTrace::Record(const Utterance& utterance) { WriteLine(TraceLine(utterance)); }

void FileTrace::RecordBeep() { WriteLine("beep"); }

void FileTrace::WriteLine(const std::string& line) {
  if (!file_) return;
  std::fwrite(line.data(), 1, line.size(), file_.get());
  std::fputc('\n', file_.get());
  std::fflush(file_.get());
}

}  // namespace kexa
