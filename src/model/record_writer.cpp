#include "model/record_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "model/record_text.h"
#include "values/date_text.h"

namespace kexa {

namespace {

// Room for a number's sign and digits and the line end.
constexpr std::size_t kNumberRoom = 24;

// The starts are a few characters: a loop beats a call to copy them.
char* CopyPlain(char* out, std::string_view text) {
  for (char c : text) *out++ = c;
  return out;
}

// Whether one of the eight bytes of word may be changed by RecordSafeByte: one below a
// blank (TAB too, which it keeps), DEL or "^".
bool MayChange(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  const auto hasByteBelow = [&](std::uint64_t bytes, std::uint64_t limit) {
    return ((bytes - kOnes * limit) & ~bytes & kHighBits) != 0;
  };
  return hasByteBelow(word, ' ') || hasByteBelow(word ^ (kOnes * 0x7F), 1) ||
         hasByteBelow(word ^ (kOnes * '^'), 1);
}

// Eight bytes at a time where none may change, byte by byte elsewhere.
[[gnu::always_inline]] inline char* CopySafe(char* out, std::string_view value) {
  const char* in = value.data();
  const char* end = in + value.size();
  for (; end - in >= 8; in += 8, out += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, in, sizeof word);
    if (MayChange(word)) {
      std::transform(in, in + 8, out, RecordSafeByte);
    } else {
      std::memcpy(out, &word, sizeof word);
    }
  }
  return std::transform(in, end, out, RecordSafeByte);
}

char* EndLine(char* out) {
  out[0] = '\r';
  out[1] = '\n';
  return out + 2;
}

}  // namespace

void RecordWriter::Reserve(std::size_t characters) { text_.reserve(used_ + characters); }

// The room grows a step at a time within what was reserved, so that little is filled
// ahead of writing and what is filled is still in the cache when it is written.
void RecordWriter::Grow(std::size_t needed) {
  constexpr std::size_t kStep = 64 * 1024;
  std::size_t room = needed + kStep;
  if (room > text_.capacity() && needed <= text_.capacity()) room = text_.capacity();
  text_.resize(room);
}

void RecordWriter::Line(std::string_view start, std::string_view value) {
  WrittenUpTo(EndLine(CopySafe(CopyPlain(Room(start.size() + value.size() + 2), start), value)));
}

void RecordWriter::Line(std::string_view start, std::string_view first, char separator,
                        std::string_view second) {
  char* out =
      CopySafe(CopyPlain(Room(start.size() + first.size() + second.size() + 3), start), first);
  *out++ = separator;
  WrittenUpTo(EndLine(CopySafe(out, second)));
}

void RecordWriter::DateLine(std::string_view start, DateValue date, std::string_view format) {
  char* value = CopyPlain(Room(start.size() + kDateTextLimit + 2), start);
  char* end = WriteDateText(value, date, format);
  std::transform(value, end, value, RecordSafeByte);
  WrittenUpTo(EndLine(end));
}

void RecordWriter::NumberLine(std::string_view start, std::int64_t number) {
  char* value = CopyPlain(Room(start.size() + kNumberRoom), start);
  WrittenUpTo(EndLine(std::to_chars(value, value + kNumberRoom, number).ptr));
}

std::string RecordWriter::TakeText() {
  text_.resize(used_);
  used_ = 0;
  return std::move(text_);
}

}  // namespace kexa
