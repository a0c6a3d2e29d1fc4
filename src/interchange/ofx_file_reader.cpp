#include "interchange/ofx_file_reader.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "interchange/ofx_text.h"
#include "interchange/ofx_values.h"

namespace kexa {

namespace {

// The elements the reader acts on; every other is passed over.
enum class Tag {
  Other,
  BankStatement,     // STMTRS
  CardStatement,     // CCSTMTRS
  CashStatement,     // INVSTMTRS
  AccountStatement,  // ACCTSTMT, of OFC
  AccountFrom,       // BANKACCTFROM, CCACCTFROM, INVACCTFROM, ACCTFROM
  AccountId,
  TransactionList,  // BANKTRANLIST
  Transaction,      // STMTTRN
  Payee,
  Posted,
  Amount,
  Name,
  Memo,
  CheckNumber,  // CHECKNUM, or CHKNUM of OFC
  FitId,
};

constexpr std::array<std::pair<std::string_view, Tag>, 19> kTags{{
    {"STMTTRN", Tag::Transaction},
    {"DTPOSTED", Tag::Posted},
    {"TRNAMT", Tag::Amount},
    {"NAME", Tag::Name},
    {"MEMO", Tag::Memo},
    {"FITID", Tag::FitId},
    {"CHECKNUM", Tag::CheckNumber},
    {"CHKNUM", Tag::CheckNumber},
    {"PAYEE", Tag::Payee},
    {"ACCTID", Tag::AccountId},
    {"BANKTRANLIST", Tag::TransactionList},
    {"STMTRS", Tag::BankStatement},
    {"CCSTMTRS", Tag::CardStatement},
    {"INVSTMTRS", Tag::CashStatement},
    {"ACCTSTMT", Tag::AccountStatement},
    {"BANKACCTFROM", Tag::AccountFrom},
    {"CCACCTFROM", Tag::AccountFrom},
    {"INVACCTFROM", Tag::AccountFrom},
    {"ACCTFROM", Tag::AccountFrom},
}};

bool IsStatement(Tag tag) {
  return tag == Tag::BankStatement || tag == Tag::CardStatement || tag == Tag::CashStatement ||
         tag == Tag::AccountStatement;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

Tag TagOf(std::string_view name) {
  constexpr std::size_t kLongest = 12;
  if (name.size() > kLongest) return Tag::Other;
  std::array<char, kLongest> upper{};
  for (std::size_t i = 0; i < name.size(); ++i) upper[i] = Upper(name[i]);
  const std::string_view word(upper.data(), name.size());
  for (const auto& [known, tag] : kTags) {
    if (word == known) return tag;
  }
  return Tag::Other;
}

// Where the body begins: its <OFX> or <OFC> element, in any case; npos when there is none.
std::size_t RootAt(std::string_view bytes) {
  for (std::size_t i = bytes.find('<'); i != std::string_view::npos; i = bytes.find('<', i + 1)) {
    if (i + 5 > bytes.size()) break;
    const bool ofx = Upper(bytes[i + 1]) == 'O' && Upper(bytes[i + 2]) == 'F' &&
                     (Upper(bytes[i + 3]) == 'X' || Upper(bytes[i + 3]) == 'C');
    const char after = bytes[i + 4];
    if (ofx && (after == '>' || after == ' ' || after == '\t' || after == '\r' || after == '\n')) {
      return i;
    }
  }
  return std::string_view::npos;
}

// One transaction as its elements come; its record's date stays 0 until it has a
// readable one.
struct OpenTransaction {
  bool hasAmount = false;
  bool hasName = false;  // its own NAME, even an empty one
  std::string payeeName;
  OfxRecord record;
};

class StatementCollector {
 public:
  void Open(Tag tag, std::string_view value) {
    if (IsStatement(tag)) {
      OpenStatement(tag);
    } else if (tag == Tag::AccountFrom) {
      inAccountFrom_ = true;
    } else if (tag == Tag::Transaction) {
      OpenTransactionOf();
    } else if (tag == Tag::Payee) {
      inPayee_ = inTransaction_;
    } else if (inTransaction_) {
      TransactionField(tag, value);
    } else if (tag == Tag::AccountId && inAccountFrom_ && statement_) {
      statement_->accountId = OfxText(value);
    }
  }

  void Close(Tag tag) {
    if (statement_ && tag == statementTag_) {
      CloseStatement();
    } else if (tag == Tag::AccountFrom) {
      inAccountFrom_ = false;
    } else if (tag == Tag::Transaction || tag == Tag::TransactionList) {
      CloseTransaction();
    } else if (tag == Tag::Payee) {
      inPayee_ = false;
    }
  }

  // What the file gave once it has ended: a transaction it ends inside is counted as
  // unreadable, a statement it ends inside keeps what it gave.
  std::optional<OfxStatements> Result() && {
    if (inTransaction_) {
      inTransaction_ = false;
      ++result_.skipped;
    }
    CloseStatement();
    if (result_.statements.empty()) return std::nullopt;
    return std::move(result_);
  }

 private:
  void OpenStatement(Tag tag) {
    if (statement_ && tag != statementTag_) return;  // OFC's STMTRS within its ACCTSTMT
    CloseStatement();
    statement_.emplace();
    statement_->creditCard = tag == Tag::CardStatement;
    statementTag_ = tag;
  }

  void CloseStatement() {
    CloseTransaction();
    inAccountFrom_ = false;
    if (!statement_) return;
    auto [found, added] = byId_.try_emplace(statement_->accountId, result_.statements.size());
    if (added) {
      result_.statements.push_back(std::move(*statement_));
    } else {
      OfxStatement& same = result_.statements[found->second];
      same.creditCard = same.creditCard || statement_->creditCard;
      for (OfxRecord& record : statement_->records) same.records.push_back(std::move(record));
    }
    statement_.reset();
    statementTag_ = Tag::Other;
  }

  void OpenTransactionOf() {
    CloseTransaction();
    transaction_ = {};
    inTransaction_ = statement_.has_value();
  }

  void TransactionField(Tag tag, std::string_view value) {
    OpenTransaction& t = transaction_;
    switch (tag) {
      case Tag::Posted:
        if (std::optional<DateValue> date = OfxDate(OfxText(value))) t.record.date = *date;
        break;
      case Tag::Amount:
        if (std::optional<double> amount = OfxAmount(OfxText(value))) {
          t.record.amount = *amount;
          t.hasAmount = true;
        }
        break;
      case Tag::Name:
        if (inPayee_) {
          t.payeeName = OfxText(value);
        } else {
          t.record.name = OfxText(value);
          t.hasName = true;
        }
        break;
      case Tag::Memo:
        t.record.memo = OfxText(value);
        break;
      case Tag::CheckNumber:
        t.record.checkNumber = OfxText(value);
        break;
      case Tag::FitId:
        t.record.fitId = OfxText(value);
        break;
      default:
        break;
    }
  }

  void CloseTransaction() {
    inPayee_ = false;
    if (!inTransaction_) return;
    inTransaction_ = false;
    OpenTransaction& t = transaction_;
    if (t.record.date.IsNone() || !t.hasAmount) {
      ++result_.skipped;
      return;
    }
    if (!t.hasName) t.record.name = std::move(t.payeeName);
    statement_->records.push_back(std::move(t.record));
  }

  OfxStatements result_;
  std::map<std::string, std::size_t> byId_;  // each account's statement in result_
  std::optional<OfxStatement> statement_;    // the one being read
  Tag statementTag_ = Tag::Other;            // the element that opened it
  OpenTransaction transaction_;
  bool inTransaction_ = false;
  bool inAccountFrom_ = false;
  bool inPayee_ = false;
};

// The name of the element a tag's inside ("STMTTRN", "/NAME", "MEMO/") names.
std::string_view ElementName(std::string_view inside) {
  if (inside.starts_with('/')) inside.remove_prefix(1);
  if (inside.ends_with('/')) inside.remove_suffix(1);
  std::size_t end = 0;
  while (end < inside.size() && inside[end] != ' ' && inside[end] != '\t' && inside[end] != '\r' &&
         inside[end] != '\n') {
    ++end;
  }
  return inside.substr(0, end);
}

// Where the next tag after `from` begins: a "<" before a name, "/", "?" or "!"; a "<"
// before anything else is part of a text ("Under <5").
std::size_t NextTag(std::string_view body, std::size_t from) {
  for (std::size_t i = body.find('<', from); i != std::string_view::npos;
       i = body.find('<', i + 1)) {
    if (i + 1 == body.size()) return std::string_view::npos;
    const char c = Upper(body[i + 1]);
    if ((c >= 'A' && c <= 'Z') || c == '/' || c == '?' || c == '!') return i;
  }
  return std::string_view::npos;
}

// Hands each element of the body to the collector: an open tag with the text that
// follows it up to the next tag (an element's value in SGML and XML alike), an end tag
// alone. Comments, declarations and processing instructions are passed over.
void Walk(std::string_view body, StatementCollector& collector) {
  std::size_t i = NextTag(body, 0);
  while (i != std::string_view::npos) {
    if (body.substr(i, 4) == "<!--") {
      const std::size_t end = body.find("-->", i + 4);
      if (end == std::string_view::npos) return;
      i = NextTag(body, end + 3);
      continue;
    }
    const std::size_t close = body.find('>', i + 1);
    if (close == std::string_view::npos) return;
    const std::size_t next = NextTag(body, i + 1);
    if (next < close) {  // no tag ends before the next one begins
      i = next;
      continue;
    }
    const std::string_view inside = body.substr(i + 1, close - i - 1);
    if (inside[0] == '?' || inside[0] == '!') {
      i = next;
      continue;
    }
    const Tag tag = TagOf(ElementName(inside));
    if (inside[0] == '/') {
      collector.Close(tag);
    } else if (tag != Tag::Other) {
      const bool empty = inside.back() == '/';
      const std::size_t end = next == std::string_view::npos ? body.size() : next;
      collector.Open(tag, empty ? std::string_view() : body.substr(close + 1, end - close - 1));
      if (empty) collector.Close(tag);
    }
    i = next;
  }
}

}  // namespace

std::optional<OfxStatements> OfxFileReader::Read(std::string_view bytes) {
  const std::size_t root = RootAt(bytes);
  if (root == std::string_view::npos) return std::nullopt;
  StatementCollector collector;
  Walk(bytes.substr(root), collector);
  return std::move(collector).Result();
}

}  // namespace kexa
