#include "printing/check_template.h"

#include <vector>

namespace kexa {

namespace {

std::uint32_t ReadWord(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

void AppendWord(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes += static_cast<char>((value >> (8 * i)) & 0xFFu);
  }
}

// The template's integers in file order.
std::vector<std::int32_t*> Words(CheckTemplate& layout) {
  std::vector<std::int32_t*> words;
  for (TemplateBox& box : layout.fields) {
    words.insert(words.end(), {&box.left, &box.top, &box.right, &box.bottom});
  }
  words.insert(words.end(), {&layout.offsetRight, &layout.offsetDown});
  return words;
}

}  // namespace

std::optional<CheckTemplate> ReadCheckTemplate(std::string_view bytes) {
  if (bytes.size() < kCheckTemplateFileSize || ReadWord(bytes, 0) != kCheckTemplateVersion) {
    return std::nullopt;
  }
  CheckTemplate layout;
  std::size_t at = 4;
  for (std::int32_t* word : Words(layout)) {
    *word = static_cast<std::int32_t>(ReadWord(bytes, at));
    at += 4;
  }
  return layout;
}

std::string WriteCheckTemplate(const CheckTemplate& layout) {
  CheckTemplate copy = layout;
  std::string bytes;
  bytes.reserve(kCheckTemplateFileSize);
  AppendWord(bytes, kCheckTemplateVersion);
  for (const std::int32_t* word : Words(copy)) AppendWord(bytes, static_cast<std::uint32_t>(*word));
  return bytes;
}

}  // namespace kexa
