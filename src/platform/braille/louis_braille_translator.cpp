#include "platform/braille/louis_braille_translator.h"

#include <liblouis/liblouis.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "values/utf8.h"

namespace kexa {

namespace {

using WideText = std::vector<widechar>;

// The first output buffer holds twice the input; each retry doubles it.
constexpr std::size_t kFirstGrowth = 2;
constexpr std::size_t kSmallestBuffer = 64;
constexpr int kMostRetries = 8;

// liblouis reports through its own log; the program says what failed itself.
void QuietLog(logLevels, const char*) {}

// liblouis built for UCS-4, as Debian builds it: one widechar per code point.
static_assert(sizeof(widechar) == 4);

WideText WideFromUtf8(std::string_view text) {
  WideText wide;
  for (std::size_t i = 0; i < text.size();) wide.push_back(NextCodePoint(text, i));
  return wide;
}

std::string Utf8FromWide(const widechar* wide, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) AppendUtf8(text, static_cast<char32_t>(wide[i]));
  return text;
}

}  // namespace

std::unique_ptr<LouisBrailleTranslator> LouisBrailleTranslator::Create(const std::string& tables) {
  lou_registerLogCallback(QuietLog);
  if (tables.empty() || lou_getTable(tables.c_str()) == nullptr) return nullptr;
  return std::unique_ptr<LouisBrailleTranslator>(new LouisBrailleTranslator(tables));
}

LouisBrailleTranslator::~LouisBrailleTranslator() { lou_free(); }

// liblouis answers success even when the output buffer was too short and it stopped
// reading early: the text is whole only when all of the input was taken.
std::optional<std::string> LouisBrailleTranslator::Translate(std::string_view text) {
  const WideText input = WideFromUtf8(text);
  constexpr std::size_t kLargest = std::numeric_limits<int>::max();
  if (input.empty()) return std::string();
  if (input.size() > kLargest / kFirstGrowth) return std::nullopt;
  const int inputLength = static_cast<int>(input.size());
  std::size_t capacity = std::max(input.size() * kFirstGrowth, kSmallestBuffer);
  for (int attempt = 0; attempt < kMostRetries && capacity <= kLargest; ++attempt, capacity *= 2) {
    WideText output(capacity);
    int taken = inputLength;
    int written = static_cast<int>(output.size());
    if (lou_translateString(tables_.c_str(), input.data(), &taken, output.data(), &written, nullptr,
                            nullptr, 0) == 0) {
      return std::nullopt;
    }
    if (taken >= inputLength) return Utf8FromWide(output.data(), written);
  }
  return std::nullopt;
}

}  // namespace kexa
