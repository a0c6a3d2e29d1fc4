#include "app/settings_text.h"

#include <cstdint>

#include "values/utf16.h"

namespace kexa {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsHexDigit(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

std::string LowerHex(std::uint32_t value) {
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789abcdef"[value % 16]);
    value /= 16;
  } while (value != 0);
  return digits;
}

bool IsKeyCharacter(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

// The escaped character code of key[i..i+digits) when all of them are hex digits.
bool ReadHexCode(std::string_view key, std::size_t i, std::size_t digits, char16_t& code) {
  if (i + digits > key.size()) return false;
  std::uint32_t value = 0;
  for (std::size_t k = i; k < i + digits; ++k) {
    if (!IsHexDigit(static_cast<unsigned char>(key[k]))) return false;
    value = value * 16 + static_cast<std::uint32_t>(HexValue(key[k]));
  }
  code = static_cast<char16_t>(value);
  return true;
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Texts that hold bytes rather than characters: written in ASCII with \x escapes.
bool HoldsBytes(std::u16string_view text) {
  return StartsWith(text, u"@ByteArray(") || StartsWith(text, u"@Variant(") ||
         StartsWith(text, u"@DateTime(");
}

void AppendEscapedString(std::u16string_view text, std::string& out) {
  const std::size_t start = out.size();
  const bool asUtf8 = !HoldsBytes(text);
  bool needsQuotes = false;
  bool escapeNextIfDigit = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == ';' || c == ',' || c == '=') needsQuotes = true;
    if (escapeNextIfDigit && IsHexDigit(c)) {
      out += "\\x" + LowerHex(c);
      continue;
    }
    escapeNextIfDigit = false;
    switch (c) {
      case u'\0':
        out += "\\0";
        escapeNextIfDigit = true;
        break;
      case u'\a':
        out += "\\a";
        break;
      case u'\b':
        out += "\\b";
        break;
      case u'\f':
        out += "\\f";
        break;
      case u'\n':
        out += "\\n";
        break;
      case u'\r':
        out += "\\r";
        break;
      case u'\t':
        out += "\\t";
        break;
      case u'\v':
        out += "\\v";
        break;
      case u'"':
      case u'\\':
        out += '\\';
        out += static_cast<char>(c);
        break;
      default:
        if (c <= 0x1F || (c >= 0x7F && !asUtf8)) {
          out += "\\x" + LowerHex(c);
          escapeNextIfDigit = true;
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
          out += Utf8FromUtf16(text.substr(i++, 2));
        } else {
          out += Utf8FromUtf16(text.substr(i, 1));
        }
    }
  }
  if (needsQuotes || (start < out.size() && (out[start] == ' ' || out.back() == ' '))) {
    out.insert(start, 1, '"');
    out += '"';
  }
}

void ChopTrailingBlanks(std::u16string& text, std::size_t limit) {
  while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.pop_back();
}

char16_t NamedEscape(char c) {
  switch (c) {
    case 'a':
      return u'\a';
    case 'b':
      return u'\b';
    case 'f':
      return u'\f';
    case 'n':
      return u'\n';
    case 'r':
      return u'\r';
    case 't':
      return u'\t';
    case 'v':
      return u'\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
      return static_cast<char16_t>(c);
    default:
      return 0;
  }
}

// Reads a value's text: the state machine of the file's readers, one character at a time.
class ValueReader {
 public:
  explicit ValueReader(std::string_view text) : text_(text) {}

  SettingsText Read() {
    SkipBlanks();
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == '\\') {
        if (!ReadEscape()) return Finish();
      } else if (c == '"') {
        ++i_;
        quoted_ = true;
        inQuotes_ = !inQuotes_;
        if (!inQuotes_) SkipBlanks();
      } else if (c == ',' && !inQuotes_) {
        if (!quoted_) ChopTrailingBlanks(current_, chopLimit_);
        value_.isList = true;
        value_.list.push_back(std::move(current_));
        current_.clear();
        quoted_ = false;
        ++i_;
        SkipBlanks();
      } else {
        ReadPlain();
      }
    }
    if (!quoted_) ChopTrailingBlanks(current_, chopLimit_);
    return Finish();
  }

 private:
  void SkipBlanks() {
    while (i_ < text_.size() && (text_[i_] == ' ' || text_[i_] == '\t')) ++i_;
    chopLimit_ = current_.size();
  }

  void ReadPlain() {
    std::size_t end = i_ + 1;
    while (end < text_.size() && text_[end] != '\\' && text_[end] != '"' && text_[end] != ',') {
      ++end;
    }
    current_ += Utf16FromUtf8(text_.substr(i_, end - i_));
    i_ = end;
  }

  // False when the text ends inside the escape.
  bool ReadEscape() {
    if (++i_ >= text_.size()) return false;
    const char c = text_[i_++];
    if (char16_t named = NamedEscape(c)) {
      current_ += named;
    } else if (c == 'x') {
      if (i_ >= text_.size()) return false;
      if (IsHexDigit(static_cast<unsigned char>(text_[i_]))) return ReadCode(16, 0);
    } else if (c >= '0' && c <= '7') {
      return ReadCode(8, static_cast<std::uint32_t>(c - '0'));
    } else if (c == '\n' || c == '\r') {
      // A line continued: \n, \r, \r\n and \n\r all end a line.
      if (i_ < text_.size() && (text_[i_] == '\n' || text_[i_] == '\r') && text_[i_] != c) ++i_;
    }
    chopLimit_ = current_.size();
    return true;
  }

  bool ReadCode(int base, std::uint32_t code) {
    auto digit = [&](char c) {
      return base == 16 ? IsHexDigit(static_cast<unsigned char>(c)) : (c >= '0' && c <= '7');
    };
    while (i_ < text_.size() && digit(text_[i_])) {
      code =
          code * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(HexValue(text_[i_]));
      ++i_;
    }
    current_ += static_cast<char16_t>(code & 0xFFFF);
    chopLimit_ = current_.size();
    return i_ < text_.size();
  }

  SettingsText Finish() {
    if (value_.isList) {
      value_.list.push_back(std::move(current_));
    } else {
      value_.text = std::move(current_);
    }
    return std::move(value_);
  }

  std::string_view text_;
  std::size_t i_ = 0;
  std::size_t chopLimit_ = 0;
  bool inQuotes_ = false;
  bool quoted_ = false;
  std::u16string current_;
  SettingsText value_;
};

}  // namespace

std::string EscapedSettingsKey(std::u16string_view key) {
  std::string out;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char16_t c = key[i];
    if (c == '/' && i + 1 < key.size()) {
      out += '\\';
    } else if (IsKeyCharacter(c)) {
      out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      out += '%';
      out += kHexDigits[c / 16];
      out += kHexDigits[c % 16];
    } else {
      out += "%U";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(c >> shift) & 0xF];
    }
  }
  return out;
}

std::u16string UnescapedSettingsKey(std::string_view text) {
  std::u16string key;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\\') {
      key += u'/';
      ++i;
      continue;
    }
    if (c == '%' && i + 1 < text.size()) {
      const bool wide = text[i + 1] == 'U';
      const std::size_t first = i + (wide ? 2 : 1);
      const std::size_t digits = wide ? 4 : 2;
      char16_t code = 0;
      if (ReadHexCode(text, first, digits, code)) {
        key += code;
        i = first + digits;
        continue;
      }
    }
    key += static_cast<char16_t>(static_cast<unsigned char>(c));
    ++i;
  }
  return key;
}

std::string EscapedSettingsText(const SettingsText& value) {
  std::string out;
  if (!value.isList) {
    AppendEscapedString(value.text, out);
  } else if (value.list.empty()) {
    out = "@Invalid()";
  } else {
    for (std::size_t i = 0; i < value.list.size(); ++i) {
      if (i != 0) out += ", ";
      AppendEscapedString(value.list[i], out);
    }
  }
  return out;
}

SettingsText UnescapedSettingsText(std::string_view text) { return ValueReader(text).Read(); }

}  // namespace kexa
