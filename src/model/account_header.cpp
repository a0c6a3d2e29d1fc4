#include "model/account_header.h"

#include <cmath>

#include "model/account_version.h"
#include "model/field_limits.h"
#include "values/amount_text.h"
#include "values/ascii_case.h"
#include "values/c_numbers.h"
#include "values/utf8.h"
#include "values/white_space.h"

namespace kexa {

namespace {

// A balance that is not a finite number is not read.
void ReadBalance(std::string_view value, Money& balance) {
  double read = LeadingNumber(value);
  if (std::isfinite(read)) balance = MoneyOf(read);
}

void ApplyHeaderValue(AccountHeader& header, std::string_view key, std::string_view value) {
  if (key == "ver") header.Version = VersionNumber(Utf8Prefix(value, 15));
  if (key == "startbal") ReadBalance(value, header.StartBal);
  if (key == "minbal") ReadBalance(value, header.MinBal);
  if (key == "accnum") header.AccNum = Utf8Prefix(value, kAccountNumberLimit);
  if (key == "inst") header.Inst = Utf8Prefix(value, kInstitutionLimit);
  if (key == "comments") header.Comments = Utf8Prefix(value, kCommentsLimit);
  if (key == "nextimport") header.NextImport = value;
}

// A value ending in "}" gets a blank after it, which the reader drops again, so that
// its line is never taken for the end of the block.
void WriteHeaderLine(RecordWriter& text, std::string_view start, std::string_view value) {
  if (!value.empty() && value.back() == '}') {
    text.Line(start, value, ' ', {});
  } else {
    text.Line(start, value);
  }
}

void WriteOptionalHeaderLine(RecordWriter& text, std::string_view start, std::string_view value) {
  if (!value.empty()) WriteHeaderLine(text, start, value);
}

}  // namespace

void ApplyHeaderLine(AccountHeader& header, std::string_view line) {
  if (line.size() <= 3 || line[0] != '#') return;
  std::size_t space = line.find(' ');
  if (space == std::string_view::npos || space < 2) return;
  std::string key = AsciiLower(TrimWhiteSpace(line.substr(1, space - 1)));
  ApplyHeaderValue(header, key, TrimWhiteSpace(line.substr(space + 1)));
}

void WriteHeaderBlock(RecordWriter& text, const AccountHeader& header) {
  text.Line("{", {});
  WriteHeaderLine(text, "#ver ", kAccountFileVersionText);
  WriteHeaderLine(text, "#StartBal ", AmountText(header.StartBal));
  WriteHeaderLine(text, "#MinBal ", AmountText(header.MinBal));
  WriteOptionalHeaderLine(text, "#AccNum ", header.AccNum);
  WriteOptionalHeaderLine(text, "#inst ", header.Inst);
  WriteOptionalHeaderLine(text, "#comments ", header.Comments);
  WriteHeaderLine(text, "#NextImport ", header.NextImport);
  text.Line("}", {});
}

}  // namespace kexa
