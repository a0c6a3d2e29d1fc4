#include "model/record_writer.h"

#include <algorithm>
#include <array>

#include "model/record_text.h"

namespace kexa {

namespace {

char* CopyPlain(char* out, std::string_view text) {
  for (char c : text) *out++ = c;
  return out;
}

char* CopySafe(char* out, std::string_view value) {
  for (char c : value) *out++ = RecordSafeByte(c);
  return out;
}

char* EndLine(char* out) {
  out[0] = '\r';
  out[1] = '\n';
  return out + 2;
}

}  // namespace

void RecordWriter::Reserve(std::size_t characters) { text_.reserve(used_ + characters); }

// The room grows a step at a time, so that little is filled ahead of writing, within
// what was reserved while that lasts.
void RecordWriter::Grow(std::size_t needed) {
  constexpr std::size_t kStep = 64 * 1024;
  std::size_t room = needed + kStep;
  if (room > text_.capacity() && needed <= text_.capacity()) room = text_.capacity();
  text_.resize(room);
}

void RecordWriter::Line(std::string_view start, std::string_view value) {
  EndLine(CopySafe(CopyPlain(Room(start.size() + value.size() + 2), start), value));
}

void RecordWriter::Line(std::string_view start, std::string_view first, char separator,
                        std::string_view second) {
  char* out =
      CopySafe(CopyPlain(Room(start.size() + first.size() + second.size() + 3), start), first);
  *out++ = separator;
  EndLine(CopySafe(out, second));
}

std::string RecordWriter::TakeText() {
  text_.resize(used_);
  used_ = 0;
  return std::move(text_);
}

}  // namespace kexa
