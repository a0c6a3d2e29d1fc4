// Importing QIF, CSV, bank CSV and OFX files of 34,500 transactions into an empty
// register, reading and writing CSV text, and summarising 34,500 transactions.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/settings.h"
#include "speech/app_services.h"

#include "document/ckx_doc.h"
#include "interchange/category_summary.h"
#include "interchange/credit_debit_summary.h"
#include "interchange/csv_commands.h"
#include "interchange/csv_reader.h"
#include "interchange/csv_writer.h"
#include "interchange/import_selection.h"
#include "interchange/ofx_file_reader.h"
#include "interchange/ofx_import.h"
#include "interchange/qif_commands.h"
#include "lists/pay_name_list.h"
#include "model/file_system.h"
#include "model/qif_file.h"
#include "speech/quiet_outputs.h"
#include "support/bench_accounts.h"
#include "support/quiet_ui.h"
#include "values/amount_text.h"
#include "values/calendar.h"
#include "values/clock.h"
#include "values/date_format.h"
#include "view/headless_document_view.h"

namespace {

constexpr std::size_t kTransactions = 34500;

struct BenchInterchange {
  kexa::SystemClock clock;
  kexa::Calendar calendar{clock, std::string(kexa::kDefaultDateFormat)};
  std::vector<kexa::Transaction> transactions = kexa::MakeBenchTransactions(kTransactions);
  std::vector<const kexa::Transaction*> rows;
  std::string csv;
  std::string qif;
  std::string ofx;
  std::string bankCsv;

  std::string BankCsv() const;

  BenchInterchange() {
    for (const kexa::Transaction& t : transactions) rows.push_back(&t);
    csv = kexa::CsvText(transactions, calendar);
    bankCsv = BankCsv();
    kexa::QifFile file(calendar);
    file.transactions = transactions;
    qif = file.SaveText();
    ofx = OfxText();
  }

  // One bank statement in OFX 1.x SGML, each transaction's elements on lines of their own.
  std::string OfxText() const {
    std::string text =
        "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
        "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n"
        "<BANKMSGSRSV1>\n<STMTTRNRS>\n<TRNUID>1\n<STATUS>\n<CODE>0\n<SEVERITY>INFO\n</STATUS>\n"
        "<STMTRS>\n<CURDEF>USD\n<BANKACCTFROM>\n<BANKID>1\n<ACCTID>1\n<ACCTTYPE>CHECKING\n"
        "</BANKACCTFROM>\n<BANKTRANLIST>\n";
    for (std::size_t i = 0; i < transactions.size(); ++i) {
      const kexa::Transaction& t = transactions[i];
      const kexa::CivilDate date = kexa::CivilOfDate(t.date);
      char line[160];
      std::snprintf(line, sizeof line,
                    "<STMTTRN>\n<TRNTYPE>OTHER\n<DTPOSTED>%04d%02d%02d\n<TRNAMT>%.2f\n<FITID>%zu\n",
                    date.year, date.month, date.day, t.amount, i);
      text += line;
      text += "<NAME>" + t.payee + "\n<MEMO>" + t.memo + "\n</STMTTRN>\n";
    }
    return text + "</BANKTRANLIST>\n</STMTRS>\n</STMTTRNRS>\n</BANKMSGSRSV1>\n</OFX>\n";
  }
};

// A bank's export of the transactions: account lines, semicolons, day first, decimal
// commas with dot thousands, separate debit and credit columns, a running balance and a
// closing line.
std::string BenchInterchange::BankCsv() const {
  std::string text =
      "Konto;DE12 3456 7890\nZeitraum;2024\n\n"
      "Buchungstag;Valuta;Empf\xC3\xA4nger;Verwendungszweck;Soll;Haben;Saldo\n";
  for (const kexa::Transaction& t : transactions) {
    std::string date = calendar.FormatDate(t.date, "%d.%m.%y");
    std::string value = kexa::AmountText(kexa::Abs(t.amount));
    value[value.size() - 3] = ',';
    if (value.size() > 6) value.insert(value.size() - 6, ".");
    text += date + ";" + date + ";\"" + t.payee + "\";" + t.memo + ";" +
            (t.amount.IsNegative() ? value + ";;" : ";" + value + ";") + "0,00\n";
  }
  return text + "Endsaldo;;;;;;0,00\n";
}

BenchInterchange& Bench() {
  static BenchInterchange bench;
  return bench;
}

// The one file an import reads.
class OneFile final : public kexa::FileSystem {
 public:
  explicit OneFile(const std::string& text) : text_(text) {}
  kexa::FileBytes ReadFileBytes(const std::string&, std::size_t) override {
    return {text_, kexa::ReadFailure::None};
  }
  kexa::WriteResult ReplaceFile(const std::string&, std::string_view) override {
    return kexa::WriteResult::Refused("Read-only");
  }
  std::optional<kexa::FileStamp> Stamp(const std::string&) override { return std::nullopt; }
  std::unique_ptr<kexa::FileLock> LockForWriting(const std::string&) override { return nullptr; }

 private:
  const std::string& text_;
};

// An empty account with its view, whose file dialog chooses the file to import.
struct EmptyAccount {
  explicit EmptyAccount(const std::string& text) : files(text) {
    ui.chosenFile = "statement";
    doc.SetView(&view);
  }

  kexa::QuietUi ui;
  kexa::SilentSoundPlayer sounds;
  kexa::NoScreenReaderProbe screenReader;
  kexa::AppServices services{ui, sounds, screenReader};
  OneFile files;
  kexa::Settings settings;
  kexa::CKXDoc doc{kexa::DocumentContext{Bench().calendar, files, ui, services, settings}};
  kexa::HeadlessDocumentView view{doc};
  kexa::PayNameList payNames;
};

template <void (*Import)(kexa::CKXDoc&, kexa::ListKind, kexa::PayNameList&)>
void BM_ImportIntoEmptyRegister(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    state.PauseTiming();
    auto account = std::make_unique<EmptyAccount>(text);
    state.ResumeTiming();
    Import(account->doc, kexa::kRegisterList, account->payNames);
    if (account->doc.Count(kexa::kRegisterList) != static_cast<int>(kTransactions)) {
      state.SkipWithError("import failed");
    }
    state.PauseTiming();
    account.reset();
    state.ResumeTiming();
  }
}

// CSV import without a file of remembered bank layouts.
void ImportCsvFile(kexa::CKXDoc& doc, kexa::ListKind target, kexa::PayNameList& payNames) {
  kexa::ImportCsv(doc, target, payNames);
}

void BM_ImportQifFile(benchmark::State& state) {
  BM_ImportIntoEmptyRegister<kexa::ImportQif>(state, Bench().qif);
}

void BM_ImportCsvFile(benchmark::State& state) {
  BM_ImportIntoEmptyRegister<ImportCsvFile>(state, Bench().csv);
}

void BM_ImportBankCsvFile(benchmark::State& state) {
  BM_ImportIntoEmptyRegister<ImportCsvFile>(state, Bench().bankCsv);
}

void ImportOfxFile(kexa::CKXDoc& doc, kexa::ListKind target, kexa::PayNameList& payNames) {
  kexa::OfxFileReader reader;
  kexa::ImportOfx(doc, target, payNames, kexa::OfxImportParts{&reader, "", "", false});
}

void BM_ImportOfxFile(benchmark::State& state) {
  BM_ImportIntoEmptyRegister<ImportOfxFile>(state, Bench().ofx);
}

void BM_ReadCsvFile(benchmark::State& state) {
  BenchInterchange& bench = Bench();
  for (auto _ : state) {
    auto read = kexa::ReadCsvTransactions(kexa::CsvFileText(bench.csv), bench.calendar);
    if (!read || read->size() != kTransactions) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(read->data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bench.csv.size()));
}

void BM_ReadOfxFile(benchmark::State& state) {
  BenchInterchange& bench = Bench();
  kexa::OfxFileReader reader;
  for (auto _ : state) {
    auto read = reader.Read(bench.ofx);
    if (!read || read->statements.at(0).records.size() != kTransactions) {
      state.SkipWithError("read failed");
    }
    benchmark::DoNotOptimize(read->statements.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bench.ofx.size()));
}

void BM_SelectImports(benchmark::State& state) {
  BenchInterchange& bench = Bench();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<kexa::Transaction> read = bench.transactions;
    state.ResumeTiming();
    auto selection =
        kexa::SelectImports(std::move(read), kexa::DateValue(), kTransactions, kexa::kRegisterList);
    benchmark::DoNotOptimize(selection.taken.data());
  }
}

void BM_WriteCsvFile(benchmark::State& state) {
  BenchInterchange& bench = Bench();
  for (auto _ : state) benchmark::DoNotOptimize(kexa::CsvText(bench.transactions, bench.calendar));
}

void BM_CategorySummary(benchmark::State& state) {
  BenchInterchange& bench = Bench();
  for (auto _ : state) {
    benchmark::DoNotOptimize(kexa::CategorySummaryText(bench.rows, {true, false}));
  }
}

void BM_CreditDebitSummary(benchmark::State& state) {
  BenchInterchange& bench = Bench();
  for (auto _ : state) {
    benchmark::DoNotOptimize(kexa::CreditDebitSummaryText(bench.rows, {true, false}));
  }
}

}  // namespace

BENCHMARK(BM_ImportQifFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOfxFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportBankCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOfxFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectImports)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategorySummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreditDebitSummary)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
