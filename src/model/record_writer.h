#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kexa {

// Builds the text of a file of lines: QIF records and account file headers. Every value
// is written with "^", CR and LF replaced by a blank, so that no value can end a record
// or a line; every line ends with CR LF.
class RecordWriter {
 public:
  // Room for about this many more characters, so that writing them allocates once.
  void Reserve(std::size_t characters);

  // The start as it is, then the value.
  void Line(std::string_view start, std::string_view value);
  // The start, the first value, the separator, the second value.
  void Line(std::string_view start, std::string_view first, char separator,
            std::string_view second);

  // The text written so far; the writer is empty afterwards.
  std::string TakeText();

 private:
  // Where the next size characters go.
  char* Room(std::size_t size) {
    if (used_ + size > text_.size()) Grow(used_ + size);
    char* room = text_.data() + used_;
    used_ += size;
    return room;
  }
  void Grow(std::size_t needed);

  std::string text_;  // the first used_ characters are written, the rest is room
  std::size_t used_ = 0;
};

}  // namespace kexa
