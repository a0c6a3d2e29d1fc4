#include "speech/trace_file.h"

namespace kexa {

std::string TraceLine(std::string_view word, std::string_view text) {
  std::string line(word);
  line += ' ';
  for (char c : text) {
    if (c == '\n') {
      line += "\\n";
    } else if (c != '\r') {
      line += c;
    }
  }
  return line;
}

TraceFile::TraceFile(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

void TraceFile::Write(std::string_view word, std::string_view text) {
  Write(TraceLine(word, text));
}

void TraceFile::Write(std::string line) {
  if (!file_) return;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), file_.get());
  std::fflush(file_.get());
}

}  // namespace kexa
