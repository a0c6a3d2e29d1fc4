#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace kexa {

// "WORD TEXT", with a line break inside the text written as "\n".
std::string TraceLine(std::string_view word, std::string_view text);

// A file that trace lines are appended to, each in one write and flushed at once, so that
// the program and its speech engine can append to the same file.
class TraceFile {
 public:
  explicit TraceFile(const std::string& path);

  bool IsOpen() const { return file_ != nullptr; }
  void Write(std::string_view word, std::string_view text);
  void Write(std::string line);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace kexa
