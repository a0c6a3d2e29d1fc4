#include "platform/ofx/ofx_text.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>

#include "values/date_value.h"

namespace kexa {

namespace {

constexpr std::string_view kSgmlHeader =
    "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:UTF-8\nCHARSET:NONE\n"
    "COMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n";

// Windows-1252's characters 0x80 to 0x9F; 0 where it has none.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The length of the well-formed UTF-8 sequence at i, or 0.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (lead >= 0xF5) length = 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  const unsigned char second = byte(i + 1);
  if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
  if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
  if (lead == 0xF0 && second < 0x90) return 0;   // overlong
  if (lead == 0xF4 && second >= 0x90) return 0;  // beyond U+10FFFF
  return length;
}

bool StartsEntity(std::string_view text) {
  std::size_t end = text.find(';');
  if (end == std::string_view::npos || end > 8) return false;
  std::string_view name = text.substr(1, end - 1);
  if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") {
    return true;
  }
  return name.size() > 1 && name[0] == '#' &&
         std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string DecodedText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 16);
  for (std::size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x80) {
      if (std::size_t length = Utf8SequenceAt(bytes, i)) {
        out.append(bytes.substr(i, length));
        i += length;
        continue;
      }
      const char32_t code = c < 0xA0 ? kWindows1252High[c - 0x80] : c;
      AppendUtf8(out, code == 0 ? U' ' : code);
    } else if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') {
      out += ' ';
    } else if (c == 0x7F) {
      out += ' ';
    } else if (c == '&' && !StartsEntity(bytes.substr(i))) {
      out += "&amp;";
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  return out;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::size_t FindRoot(std::string_view text, std::string_view root) {
  const std::string upper = Upper(text);
  return upper.find(root);
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// YYYYMMDD of a date-time, when its first eight characters are digits naming a day the
// program can hold (libofx would move 31 April to 1 May).
std::optional<std::string> CalendarDate(std::string_view value) {
  if (value.size() < 8) return std::nullopt;
  int number[3] = {0, 0, 0};
  for (std::size_t i = 0; i < 8; ++i) {
    const char c = value[i];
    if (c < '0' || c > '9') return std::nullopt;
    int& part = number[i < 4 ? 0 : i < 6 ? 1 : 2];
    part = part * 10 + (c - '0');
  }
  const std::int64_t seconds = SecondsOfDate(number[0], number[1], number[2]);
  const CivilDate civil = CivilOfDate(seconds);
  if (civil.year != number[0] || civil.month != number[1] || civil.day != number[2] ||
      seconds <= 0 || seconds > kLastValidDate.Seconds()) {
    return std::nullopt;
  }
  return std::string(value.substr(0, 8));
}

// The amount with a decimal point only: of "." and ",", the last one in the text is the
// decimal mark when both appear or when it appears once; blanks, apostrophes and every
// other mark are thousands separators.
std::optional<std::string> PlainAmount(std::string_view value) {
  const std::size_t lastDot = value.rfind('.');
  const std::size_t lastComma = value.rfind(',');
  std::size_t decimal = std::string_view::npos;
  if (lastDot != std::string_view::npos && lastComma != std::string_view::npos) {
    decimal = std::max(lastDot, lastComma);
  } else if (lastDot != std::string_view::npos) {
    if (value.find('.') == lastDot) decimal = lastDot;
  } else if (lastComma != std::string_view::npos) {
    if (value.find(',') == lastComma) decimal = lastComma;
  }
  std::string plain;
  bool digits = false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      digits = true;
    } else if (i == decimal) {
      plain += '.';
    } else if ((c == '-' || c == '+') && plain.empty()) {
      plain += c;
    } else if (c != '.' && c != ',' && c != ' ' && c != '\'') {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  return plain;
}

// Walks the elements of the body and writes what libofx is to read.
class BodyWriter {
 public:
  explicit BodyWriter(std::string& out) : out_(out) {}

  std::size_t Skipped() const { return skipped_; }

  // The text in parts of at most kTransactionsPerPart transactions each.
  std::vector<std::string> Parts() const {
    std::vector<std::string> parts;
    for (std::size_t first = 0; first < blocks_.size() || parts.empty();
         first += kTransactionsPerPart) {
      const std::size_t last = std::min(blocks_.size(), first + kTransactionsPerPart);
      std::string part;
      part.reserve(out_.size() / std::max<std::size_t>(1, blocks_.size() / kTransactionsPerPart));
      std::size_t from = 0;
      for (std::size_t i = 0; i < blocks_.size(); ++i) {
        part.append(out_, from, blocks_[i].first - from);
        if (i >= first && i < last)
          part.append(out_, blocks_[i].first, blocks_[i].second - blocks_[i].first);
        from = blocks_[i].second;
      }
      part.append(out_, from);
      parts.push_back(std::move(part));
    }
    return parts;
  }

  void Write(std::string_view body) {
    std::size_t i = 0;
    while (i < body.size()) {
      const std::size_t open = body.find('<', i);
      Text(body.substr(i, open == std::string_view::npos ? body.size() - i : open - i));
      if (open == std::string_view::npos) break;
      const std::size_t close = body.find('>', open);
      if (close == std::string_view::npos) {
        Text(body.substr(open));
        break;
      }
      Tag(body.substr(open + 1, close - open - 1));
      i = close + 1;
    }
  }

 private:
  void Tag(std::string_view inside) {
    if (inside.starts_with('?') || inside.starts_with('!')) return;  // XML declarations
    const bool closing = inside.starts_with('/');
    const bool empty = !closing && inside.ends_with('/');
    std::string_view name = inside.substr(closing ? 1 : 0);
    if (empty) name.remove_suffix(1);
    name = name.substr(0, name.find_first_of(" \t\r\n"));
    const std::string upper = Upper(name);
    element_ = closing ? std::string() : upper;
    if (upper == "STMTTRN") {
      hasName_ = false;
      inPayee_ = false;
      if (!closing) {
        transactionStart_ = out_.size();
        readable_ = 0;
      } else if (readable_ != 3) {
        out_.resize(transactionStart_);
        ++skipped_;
        return;
      } else {
        blocks_.emplace_back(transactionStart_,
                             out_.size() + upper.size() + 3);  // with its end tag
      }
    }
    if (upper == "PAYEE") {
      inPayee_ = !closing && !empty;
      if (closing) WritePayeeName();
      payeeName_.clear();
      return;
    }
    if (inPayee_) return;
    if (upper == "NAME" && !closing) hasName_ = true;
    if (upper == "DTPOSTED" || upper == "TRNAMT") {
      // Written with their value, once it is known to be readable; their end tags may
      // be left out.
      pendingTag_ = closing ? std::string() : "<" + upper + ">";
      return;
    }
    out_ += '<';
    out_ += closing ? "/" : "";
    out_ += upper;
    out_ += '>';
    if (empty) out_ += "</" + upper + ">";
  }

  void Text(std::string_view text) {
    if (inPayee_) {
      if (element_ == "NAME") payeeName_ = Trimmed(text);
      return;
    }
    if (element_ == "DTPOSTED" || element_ == "TRNAMT") {
      std::optional<std::string> value =
          element_ == "DTPOSTED" ? CalendarDate(Trimmed(text)) : PlainAmount(Trimmed(text));
      if (value && !pendingTag_.empty()) {
        out_ += pendingTag_ + *value + "\n";
        readable_ |= element_ == "DTPOSTED" ? 1 : 2;
      }
      pendingTag_.clear();
      element_.clear();
      return;
    }
    out_.append(text);
  }

  // The PAYEE aggregate's NAME, as the transaction's own NAME when it has none.
  void WritePayeeName() {
    if (hasName_ || payeeName_.empty()) return;
    out_ += "<NAME>" + payeeName_ + "\n";
    hasName_ = true;
  }

  std::string& out_;
  std::string element_;     // the element whose text comes next
  std::string pendingTag_;  // the tag of a date or amount waiting for its value
  std::string payeeName_;
  bool hasName_ = false;
  bool inPayee_ = false;
  std::size_t transactionStart_ = 0;  // where the open transaction's text begins
  int readable_ = 0;                  // 1: its date written, 2: its amount
  std::size_t skipped_ = 0;
  std::vector<std::pair<std::size_t, std::size_t>> blocks_;  // each transaction's text
};

}  // namespace

std::optional<LibofxInput> LibofxInputText(std::string_view bytes) {
  const std::string text = DecodedText(bytes);
  const std::size_t ofx = FindRoot(text, "<OFX>");
  const std::size_t ofc = FindRoot(text, "<OFC>");
  const std::size_t root = std::min(ofx, ofc);
  if (root == std::string::npos) return std::nullopt;
  std::string out;
  out.reserve(text.size() - root + kSgmlHeader.size());
  if (root == ofx) out += kSgmlHeader;
  BodyWriter writer(out);
  writer.Write(std::string_view(text).substr(root));
  return LibofxInput{writer.Parts(), writer.Skipped()};
}

}  // namespace kexa
