#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "values/date_value.h"

namespace kexa {

// Builds the text of a file of lines: QIF records and account file headers, each line
// written once into one buffer. Every value is written with "^", CR and LF replaced by a
// blank, so that no value can end a record or a line; every line ends with CR LF.
class RecordWriter {
 public:
  // Room for this many more characters, so that writing them allocates no more.
  void Reserve(std::size_t characters);

  // The start as it is, then the value.
  void Line(std::string_view start, std::string_view value);
  // The start, the first value, the separator, the second value.
  void Line(std::string_view start, std::string_view first, char separator,
            std::string_view second);
  // The start, then the date written in format as FormatDate writes it.
  void DateLine(std::string_view start, DateValue date, std::string_view format);
  // The start, then the number in decimal digits.
  void NumberLine(std::string_view start, std::int64_t number);

  // The text written so far.
  std::string_view Text() const { return std::string_view(text_).substr(0, used_); }
  // The text written so far; the writer is empty afterwards.
  std::string TakeText();

 private:
  // Where the next characters go, with room for at least size of them.
  char* Room(std::size_t size) {
    if (size > text_.size() - used_) Grow(used_ + size);
    return text_.data() + used_;
  }
  void Grow(std::size_t needed);
  // The characters from Room up to end are written.
  void WrittenUpTo(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }

  std::string text_;  // the first used_ characters are written, the rest is room
  std::size_t used_ = 0;
};

}  // namespace kexa
