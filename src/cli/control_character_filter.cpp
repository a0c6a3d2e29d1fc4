#include "cli/control_character_filter.h"

namespace kexa {

namespace {

constexpr char kC1Lead = '\xC2';

bool IsControl(unsigned char byte) {
  return (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F;
}

bool IsC1Second(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F; }

}  // namespace

ControlCharacterFilter::~ControlCharacterFilter() {
  if (pendingLead_) target_.sputc(kC1Lead);
  target_.pubsync();
}

bool ControlCharacterFilter::Put(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (pendingLead_) {
    pendingLead_ = false;
    if (IsC1Second(byte)) return target_.sputc(' ') != traits_type::eof();
    if (target_.sputc(kC1Lead) == traits_type::eof()) return false;
  }
  if (c == kC1Lead) {
    pendingLead_ = true;
    return true;
  }
  return target_.sputc(IsControl(byte) ? ' ' : c) != traits_type::eof();
}

ControlCharacterFilter::int_type ControlCharacterFilter::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  return Put(traits_type::to_char_type(c)) ? c : traits_type::eof();
}

std::streamsize ControlCharacterFilter::xsputn(const char* text, std::streamsize count) {
  for (std::streamsize i = 0; i < count; ++i) {
    if (!Put(text[i])) return i;
  }
  return count;
}

int ControlCharacterFilter::sync() { return target_.pubsync(); }

}  // namespace kexa
