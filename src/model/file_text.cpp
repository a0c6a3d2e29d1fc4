#include "model/file_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/line_ends.h"
#include "values/utf8.h"

namespace kexa {

namespace {

// Code points of bytes 0x80 to 0x9F; the five bytes Windows-1252 leaves undefined keep
// their C1 control code.
constexpr std::array<std::uint16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsC1Control(std::string_view text, std::size_t i) {
  return text[i] == '\xC2' && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

constexpr bool IsBlankedControl(char c) {
  auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
}

// What a byte asks of the pass that blanks control characters.
enum class ByteKind : unsigned char { Plain, MaybeBlanked, CarriageReturn };

// The kind of every byte, looked up in one step.
constexpr std::array<ByteKind, 256> kByteKinds = [] {
  std::array<ByteKind, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    if (IsBlankedControl(static_cast<char>(byte)) || byte == 0xC2) {
      table[byte] = ByteKind::MaybeBlanked;
    }
  }
  table['\r'] = ByteKind::CarriageReturn;
  return table;
}();

constexpr std::size_t kBlock = 64;

// Whether the kBlock bytes at block may hold something HasControlCharacters finds, the
// byte after them read to see whether a last CR ends a line. Written without branches so
// that the compiler looks at many bytes in one instruction; a text whose CRs are kept
// needs no look at the next byte.
template <bool kDropping>
bool BlockMayHoldControls(const unsigned char* block) {
  unsigned char found = 0;
  for (std::size_t i = 0; i < kBlock; ++i) {
    const unsigned char c = block[i];
    // A CR is a line end's when it is kept or an LF follows it.
    unsigned char lineEndReturn = c == '\r';
    if constexpr (kDropping) lineEndReturn &= block[i + 1] == '\n';
    const unsigned char allowed = (c == '\n') | (c == '\t') | lineEndReturn;
    found |= ((c < 0x20) & (allowed ^ 1)) | (c == 0x7F) | (c == 0xC2);
  }
  return found != 0;
}

// Whether the byte at text[i] is one HasControlCharacters looks for.
bool IsControlAt(std::string_view text, std::size_t i, bool dropCarriageReturns) {
  const ByteKind kind = kByteKinds[static_cast<unsigned char>(text[i])];
  if (kind == ByteKind::Plain) return false;
  if (kind == ByteKind::CarriageReturn) {
    return dropCarriageReturns && (i + 1 == text.size() || text[i + 1] != '\n');
  }
  return IsC1Control(text, i) || IsBlankedControl(text[i]);
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    char32_t code = byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
    AppendUtf8(out, code);
  }
  return out;
}

std::string Utf8OfFileBytes(std::string bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (std::string_view(bytes).substr(0, 3) == kByteOrderMark) bytes.erase(0, 3);
  if (IsValidUtf8(bytes)) return bytes;
  return Windows1252ToUtf8(bytes);
}

bool HasControlCharacters(std::string_view text, bool dropCarriageReturns) {
  const std::size_t size = text.size();
  auto found = [&](std::size_t from, std::size_t to) {
    for (std::size_t j = from; j < to; ++j) {
      if (IsControlAt(text, j, dropCarriageReturns)) return true;
    }
    return false;
  };
  auto mayHold = dropCarriageReturns ? BlockMayHoldControls<true> : BlockMayHoldControls<false>;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = 0;
  for (; i + kBlock < size; i += kBlock) {
    if (mayHold(bytes + i) && found(i, i + kBlock)) return true;
  }
  return found(i, size);
}

// One pass, in place.
std::string BlankControlCharacters(std::string text, bool dropCarriageReturns) {
  char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t out = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = data[i];
    const ByteKind kind = kByteKinds[static_cast<unsigned char>(c)];
    if (kind == ByteKind::Plain) {
      data[out++] = c;
    } else if (kind == ByteKind::CarriageReturn) {
      if (!dropCarriageReturns) data[out++] = c;
    } else if (IsC1Control(text, i)) {
      data[out++] = ' ';
      ++i;
    } else {
      data[out++] = IsBlankedControl(c) ? ' ' : c;
    }
  }
  text.resize(out);
  return text;
}

std::string DecodeFileText(std::string bytes) {
  return BlankControlCharacters(Utf8OfFileBytes(std::move(bytes)), false);
}

// Blanking and the line ends in the same pass: neither changes the first 512 characters'
// CRs and LFs the line ends are judged by.
std::string DecodeFileLines(std::string bytes) {
  std::string text = Utf8OfFileBytes(std::move(bytes));
  const CarriageReturns returns = CarriageReturnsOf(text);
  text = BlankControlCharacters(std::move(text), returns == CarriageReturns::PartOfLineEnds);
  if (returns == CarriageReturns::LineEnds) std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

}  // namespace kexa
