#include "app/settings_value.h"

#include <charconv>
#include <cstdint>

#include "values/utf16.h"
#include "values/white_space.h"

namespace kexa {

namespace {

// What a stored text stands for, once its typed forms are read.
struct Typed {
  enum Kind { Invalid, Text, Other } kind = Text;
  std::string text;  // UTF-8
};

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The bytes of "@ByteArray(...)", each character taken as one byte, read as UTF-8.
std::string ByteText(std::u16string_view units) {
  std::string bytes;
  for (char16_t unit : units) bytes += unit <= 0xFF ? static_cast<char>(unit) : '?';
  return Utf8FromUtf16(Utf16FromUtf8(bytes));
}

Typed Interpret(const SettingsText& value) {
  if (value.isList) return {Typed::Other, {}};
  std::u16string_view text = value.text;
  if (StartsWith(text, u"@") && text.ends_with(u')')) {
    if (StartsWith(text, u"@ByteArray("))
      return {Typed::Text, ByteText(text.substr(11, text.size() - 12))};
    if (StartsWith(text, u"@String(")) {
      return {Typed::Text, Utf8FromUtf16(text.substr(8, text.size() - 9))};
    }
    if (text == u"@Invalid()") return {Typed::Invalid, {}};
    for (std::u16string_view typed :
         {u"@Variant(", u"@DateTime(", u"@Rect(", u"@Size(", u"@Point("}) {
      if (StartsWith(text, typed)) return {Typed::Other, {}};
    }
  }
  if (StartsWith(text, u"@@")) text.remove_prefix(1);
  return {Typed::Text, Utf8FromUtf16(text)};
}

}  // namespace

std::optional<std::string> SettingsString(const SettingsText& value) {
  Typed typed = Interpret(value);
  if (typed.kind == Typed::Invalid) return std::nullopt;
  return std::move(typed.text);
}

std::optional<int> SettingsInteger(const SettingsText& value) {
  const Typed typed = Interpret(value);
  if (typed.kind != Typed::Text) return std::nullopt;
  std::string_view digits = TrimWhiteSpace(typed.text);
  const bool plus = digits.starts_with('+');
  if (plus) digits.remove_prefix(1);
  if (plus && digits.starts_with('-')) return std::nullopt;
  std::int64_t number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(number)));
}

SettingsText StoredSettingsString(std::string_view text) {
  std::u16string units = Utf16FromUtf8(text);
  if (units.find(u'\0') != std::u16string::npos) {
    units = u"@String(" + units + u")";
  } else if (units.starts_with(u'@')) {
    units.insert(units.begin(), u'@');
  }
  return {std::move(units), {}, false};
}

SettingsText StoredSettingsInteger(int number) {
  const std::string digits = std::to_string(number);
  return {std::u16string(digits.begin(), digits.end()), {}, false};
}

}  // namespace kexa
