#pragma once

#include "interchange/ofx_reader.h"

namespace kexa {

// OFX, QFX and OFC files read in one pass over their bytes: OFX 1.x SGML with or without
// the end tags of its elements, OFX 2.x XML, and OFC. A statement is a bank's (STMTRS),
// a credit card's (CCSTMTRS), an investment account's cash (INVSTMTRS) or an OFC account's
// (ACCTSTMT), named by the ACCTID of its account; statements of one account are one. Each
// STMTTRN gives a record: DTPOSTED, TRNAMT, NAME (else the NAME of its PAYEE), MEMO,
// CHECKNUM and FITID. A transaction without a readable date or amount, or that the file
// ends inside, is left out and counted. None when the bytes hold no <OFX> or <OFC>
// element or no statement.
class OfxFileReader final : public OfxReader {
 public:
  std::optional<OfxStatements> Read(std::string_view bytes) override;
};

}  // namespace kexa
