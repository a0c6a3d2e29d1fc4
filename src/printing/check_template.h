#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kexa {

// A rectangle on the check form, in twips from the printable area's top-left corner.
struct TemplateBox {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  friend bool operator==(const TemplateBox&, const TemplateBox&) = default;
};

// The five printed fields of a check, in their printing order.
enum class CheckField : int { Date = 0, PayName = 1, Amount = 2, Words = 3, Memo = 4 };
inline constexpr int kCheckFieldCount = 5;

// Where each field of a check goes, and the shift applied to all of them when printing.
struct CheckTemplate {
  std::array<TemplateBox, kCheckFieldCount> fields{};
  std::int32_t offsetRight = 0;
  std::int32_t offsetDown = 0;

  TemplateBox& Field(CheckField field) { return fields[static_cast<std::size_t>(field)]; }
  const TemplateBox& Field(CheckField field) const {
    return fields[static_cast<std::size_t>(field)];
  }

  friend bool operator==(const CheckTemplate&, const CheckTemplate&) = default;
};

// A ".kxc" file: the version, then the template as 22 little-endian 32-bit integers.
inline constexpr std::uint32_t kCheckTemplateVersion = 0x00010000;
inline constexpr std::size_t kCheckTemplateFileSize = 92;
// The offsets are kept within 20 inches either way.
inline constexpr std::int32_t kTemplateOffsetLimit = 28800;

// The template of a file's bytes; none when they are fewer than a whole file or do not
// begin with the version. Bytes after the first 92 are ignored.
std::optional<CheckTemplate> ReadCheckTemplate(std::string_view bytes);
// The 92 bytes of the file.
std::string WriteCheckTemplate(const CheckTemplate& layout);

}  // namespace kexa
