#include "interchange/bank_csv_layout.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "interchange/bank_csv_reader.h"
#include "interchange/csv_fields.h"
#include "values/ascii_case.h"
#include "values/split_fields.h"

namespace kexa {

namespace {

// The lines before the header that a bank writes at most (account details).
constexpr std::size_t kHeaderSearchLines = 40;
constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};

struct RoleName {
  BankColumnRole role;
  std::string_view word;
};

constexpr RoleName kRoleWords[] = {{BankColumnRole::Date, "date"},
                                   {BankColumnRole::ValueDate, "value date"},
                                   {BankColumnRole::PayName, "pay name"},
                                   {BankColumnRole::Memo, "memo"},
                                   {BankColumnRole::Amount, "amount"},
                                   {BankColumnRole::Debit, "debit"},
                                   {BankColumnRole::Credit, "credit"},
                                   {BankColumnRole::CheckNumber, "check number"},
                                   {BankColumnRole::DebitCreditType, "type"},
                                   {BankColumnRole::Balance, "balance"},
                                   {BankColumnRole::Ignored, "ignored"}};

bool HasAny(std::string_view name, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view word) { return name.find(word) != name.npos; });
}

bool NamesDebit(std::string_view name) {
  return HasAny(name, {"debit", "débit", "withdrawal", "soll", "cargo", "paid out", "money out",
                       "retiro", "ausgang"});
}

bool NamesCredit(std::string_view name) {
  return HasAny(name, {"credit", "crédit", "deposit", "haben", "abono", "paid in", "money in",
                       "ingreso", "eingang"});
}

bool WholeWord(std::string_view name, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), name) != words.end();
}

std::size_t DistinctRoles(const std::vector<BankColumnRole>& roles) {
  std::array<bool, 11> seen{};
  for (BankColumnRole role : roles) seen[static_cast<std::size_t>(role)] = true;
  return static_cast<std::size_t>(std::count(seen.begin() + 1, seen.end(), true));
}

struct Candidate {
  BankCsvLayout layout;
  std::size_t score = 0;
};

Candidate CandidateOf(std::string_view line, std::size_t index, char separator) {
  Candidate candidate;
  std::string copy(line);
  std::vector<std::string_view> fields;
  SplitCsvLine(copy, fields, separator);
  BankCsvLayout& layout = candidate.layout;
  layout.separator = separator;
  layout.headerLine = index;
  for (std::string_view field : fields) {
    layout.names.emplace_back(field);
    layout.roles.push_back(RoleOfColumnName(field));
  }
  candidate.score = DistinctRoles(layout.roles);
  return candidate;
}

// A wider layout without a readable one: the most fields name the columns found.
bool Better(const Candidate& a, const Candidate& b) {
  bool readableA = a.layout.Readable();
  bool readableB = b.layout.Readable();
  if (readableA != readableB) return readableA;
  if (readableA) return a.score > b.score;
  return a.layout.names.size() > b.layout.names.size();
}

}  // namespace

std::string_view RoleText(BankColumnRole role) {
  for (const RoleName& entry : kRoleWords) {
    if (entry.role == role) return entry.word;
  }
  return {};
}

std::optional<BankColumnRole> RoleFromWord(std::string_view word) {
  std::string spaced(word);
  std::replace_if(
      spaced.begin(), spaced.end(), [](char c) { return c == '-' || c == '_'; }, ' ');
  for (const RoleName& entry : kRoleWords) {
    if (entry.word == spaced) return entry.role;
  }
  return std::nullopt;
}

BankColumnRole RoleOfColumnName(std::string_view field) {
  const std::string name = AsciiLower(field);
  using R = BankColumnRole;
  if (HasAny(name, {"balance", "solde", "saldo", "kontostand"})) return R::Balance;
  if (HasAny(name, {"value date", "valuta", "valeur", "fecha valor", "wertstellung"})) {
    return R::ValueDate;
  }
  if (WholeWord(name, {"dr/cr", "cr/dr", "d/c", "c/d", "s/h", "type", "typ", "tipo", "sens"}) ||
      (NamesDebit(name) && NamesCredit(name)) || name.ends_with(" type")) {
    return R::DebitCreditType;
  }
  if (HasAny(name, {"check", "cheque", "chèque", "chq", "scheck"})) return R::CheckNumber;
  if (NamesDebit(name) || name == "dr") return R::Debit;
  if (NamesCredit(name) || name == "cr") return R::Credit;
  if (HasAny(name, {"amount", "montant", "betrag", "importe", "monto", "umsatz"})) return R::Amount;
  if (HasAny(name, {"date", "datum", "fecha", "buchungstag", "posted"})) return R::Date;
  if (HasAny(name, {"memo", "detail", "détail", "note", "verwendungszweck", "zweck", "referen",
                    "référence", "observaci"})) {
    return R::Memo;
  }
  if (HasAny(name, {"descr", "payee", "libell", "label", "remark", "name", "empfänger",
                    "auftraggeber", "begünstigter", "bénéficiaire", "beneficiario", "merchant",
                    "narrative", "concepto", "wording", "text"})) {
    return R::PayName;
  }
  return R::Ignored;
}

bool BankCsvLayout::Readable() const {
  auto has = [&](std::initializer_list<BankColumnRole> wanted) {
    return std::any_of(roles.begin(), roles.end(), [&](BankColumnRole role) {
      return std::find(wanted.begin(), wanted.end(), role) != wanted.end();
    });
  };
  return has({BankColumnRole::Date, BankColumnRole::ValueDate}) &&
         has({BankColumnRole::Amount, BankColumnRole::Debit, BankColumnRole::Credit});
}

BankCsvLayout FindBankCsvLayout(std::string_view text, DateOrder usual) {
  Candidate best;
  std::size_t index = 0;
  ForEachField(text, '\n', [&](std::string_view line) {
    for (char separator : kSeparators) {
      Candidate candidate = CandidateOf(line, index, separator);
      if (Better(candidate, best)) best = std::move(candidate);
    }
    return ++index < kHeaderSearchLines;
  });
  if (best.layout.Readable()) best.layout.dateOrder = FindLayoutDateOrder(text, best.layout, usual);
  return best.layout;
}

}  // namespace kexa
