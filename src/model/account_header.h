#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/record_writer.h"
#include "values/money.h"

namespace kexa {

// The account's properties, kept in the header block of its account file.
struct AccountHeader {
  std::uint32_t Version = 0;  // major times 65536 plus minor; 0 when the file gave none
  Money StartBal;
  Money MinBal;
  std::string NextImport = "01/01/80";  // a date in the form %m/%d/%y
  std::string Inst;                     // institution, at most 63 characters
  std::string Comments;                 // at most 255 characters
  std::string AccNum;                   // account number, at most 31 characters

  friend bool operator==(const AccountHeader&, const AccountHeader&) = default;
};

// Applies one line of a header block, "#key value" with the key in any letter case;
// lines of another form and unknown keys change nothing.
void ApplyHeaderLine(AccountHeader& header, std::string_view line);

// Writes the header block, from "{" to "}", with the current version.
void WriteHeaderBlock(RecordWriter& text, const AccountHeader& header);

}  // namespace kexa
