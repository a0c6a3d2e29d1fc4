#include "interchange/csv_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/import_document.h"
#include "interchange/interchange_texts.h"
#include "interchange/same_values.h"
#include "operations/expanded_splits.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CsvCommandsTest : public ImportDocument {
 protected:
  void OpenChecking() {
    Open(Account("03/01/24", Record(0, "03/01/24", "-40.00", "Grocer") +
                                 Record(0, "03/05/24", "-1200.00", "Landlord")));
  }
  void Import(ListKind target, const std::string& text, const std::string& bankLayouts = {}) {
    files.files["/in.csv"] = text;
    io.ui.openChoices.push_back({"/in.csv"});
    ImportCsv(doc, target, payNames, bankLayouts);
  }
};

// A bank's download: a title line, columns of its own order and names, newest first,
// Windows-1252 text.
constexpr const char* kDownload =
    "First Bank statement\r\n"
    "\"Date\",\"Description\",\"PAY NAME\",\"amount\",\"Status\"\r\n"
    "03/06/24,card,\"Caf\xE9 Noir\",-$4.50,x\r\n"
    "03/05/24,salary,\"Payroll\",\"1,500.00\",\r\n"
    "03/04/24,,\"Total\",n/a,\r\n"
    "02/29/24,,\"Too old\",-1,\r\n";

TEST_F(CsvCommandsTest, ImportsABanksDownloadIntoTheRegister) {
  OpenChecking();
  Import(kRegisterList, kDownload);
  EXPECT_EQ(Payees(kRegisterList),
            (std::vector<std::string>{"Grocer", "Landlord", "Payroll", "Café Noir"}));
  const Transaction& cafe = doc.At(3, kRegisterList);
  EXPECT_EQ(cafe.amount, -4.5_money);
  EXPECT_TRUE(cafe.IsCleared());
  EXPECT_EQ(doc.At(2, kRegisterList).amount, 1500.0_money);
  EXPECT_EQ(cafe.balance, 355.5_money);
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 7));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(view.updates.back(), "10 (0, 0)");
  EXPECT_EQ(payNames.PayNameCount(), 2);
  const FileDialogRequest& dialog = io.ui.fileDialogs.at(0);
  EXPECT_EQ(dialog.title, "Import CVS File");
  EXPECT_EQ(dialog.defaultExtension, "csv");
  EXPECT_EQ(dialog.filters.at(0).name, "CSV Files (*.csv)");
}

TEST_F(CsvCommandsTest, ImportingIntoTheBankListLeavesTheRegister) {
  OpenChecking();
  Import(kBankList, kDownload);
  EXPECT_EQ(Payees(kRegisterList), (std::vector<std::string>{"Grocer", "Landlord"}));
  EXPECT_EQ(Payees(kBankList), (std::vector<std::string>{"Payroll", "Café Noir"}));
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 7));
  EXPECT_EQ(view.updates.back(), "10 (1, 0)");

  Import(kBankList, kDownload);
  EXPECT_THAT(Messages(), ElementsAre(std::string(kNothingImported)));
  EXPECT_EQ(doc.Count(kBankList), 2);
}

TEST_F(CsvCommandsTest, ABankFileIsTakenAsItsPreviewLeftItWhichIsRememberedForItsHeader) {
  OpenChecking();
  constexpr const char* kStatement =
      "Konto;123\nDatum;Text;Betrag;Saldo\n06.03.24;Bakery;-4,50;10\n16.03.24;Cafe;-2,00;8\n";
  BankCsvLayout changed;
  io.ui.bankLayoutAnswers.push_back(std::nullopt);
  Import(kRegisterList, kStatement, "/data/banklayouts.txt");
  ASSERT_EQ(io.ui.bankLayoutsShown.size(), 1u);
  EXPECT_EQ(io.ui.bankPreviews.at(0).at(0), "2 transactions will be taken.");
  EXPECT_EQ(io.ui.bankPreviews.at(0).at(1), "The first is 03/06/24, Bakery, -4.50.");
  EXPECT_EQ(doc.Count(kRegisterList), 2);
  EXPECT_FALSE(files.files.contains("/data/banklayouts.txt"));

  changed = io.ui.bankLayoutsShown.at(0);
  EXPECT_EQ(changed.dateOrder, DateOrder::DayMonthYear);
  changed.roles.at(3) = BankColumnRole::Memo;
  changed.charges = true;
  io.ui.bankLayoutAnswers.push_back(changed);
  Import(kRegisterList, kStatement, "/data/banklayouts.txt");
  EXPECT_EQ(Payees(kRegisterList),
            (std::vector<std::string>{"Grocer", "Landlord", "Bakery", "Cafe"}));
  EXPECT_EQ(doc.At(2, kRegisterList).amount, 4.50_money);
  EXPECT_EQ(doc.At(2, kRegisterList).memo, "10");

  // The same header in another file opens on the layout accepted; another header does not.
  io.ui.bankLayoutAnswers.push_back(std::nullopt);
  Import(kRegisterList, "Datum;Text;Betrag;Saldo\n20.03.24;Shop;-1,00;7\n",
         "/data/banklayouts.txt");
  EXPECT_EQ(io.ui.bankLayoutsShown.at(2).roles, changed.roles);
  EXPECT_TRUE(io.ui.bankLayoutsShown.at(2).charges);
  io.ui.bankLayoutAnswers.push_back(std::nullopt);
  Import(kRegisterList, "Datum;Text;Betrag\n20.03.24;Shop;-1,00\n", "/data/banklayouts.txt");
  EXPECT_FALSE(io.ui.bankLayoutsShown.at(3).charges);
  EXPECT_EQ(doc.Count(kRegisterList), 4);
}

TEST_F(CsvCommandsTest, ThePreviewCountsWhatTheTargetListHoldsAlready) {
  // The register holds Landlord's rent of 03/05/24; the bank list does not.
  constexpr const char* kStatement =
      "Datum;Text;Betrag\n05.03.24;Landlord;-1200,00\n16.03.24;Bakery;-4,50\n";
  OpenChecking();
  io.ui.bankLayoutAnswers.push_back(std::nullopt);  // cancelled
  Import(kBankList, kStatement);
  io.ui.acceptBankLayouts = true;
  Import(kRegisterList, kStatement);
  ASSERT_EQ(io.ui.bankPreviews.size(), 2u);
  EXPECT_EQ(io.ui.bankPreviews.at(0).at(0), "2 transactions will be taken.");
  EXPECT_EQ(io.ui.bankPreviews.at(1).at(0),
            "1 transaction will be taken; 1 already in the list will be skipped.");
  EXPECT_EQ(io.ui.bankPreviews.at(1).at(1), "The first is 03/16/24, Bakery, -4.50.");
  EXPECT_EQ(doc.Count(kBankList), 0);
  EXPECT_EQ(Payees(kRegisterList), (std::vector<std::string>{"Grocer", "Landlord", "Bakery"}));
  EXPECT_THAT(Messages(), ElementsAre("1 transaction already in the list was skipped."));
}

struct RefusedCsv {
  const char* name;
  const char* text;  // null: the file cannot be read
  std::string_view message;
};

class CsvRefusedTest : public CsvCommandsTest, public testing::WithParamInterface<RefusedCsv> {};

TEST_P(CsvRefusedTest, ChangesNothing) {
  OpenChecking();
  if (GetParam().text == nullptr) files.unreadable.insert("/in.csv");
  io.ui.acceptBankLayouts = true;
  Import(kRegisterList, GetParam().text ? GetParam().text : "");
  EXPECT_THAT(Messages(), ElementsAre(std::string(GetParam().message)));
  EXPECT_EQ(doc.Count(kRegisterList), 2);
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 1));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_THAT(view.updates, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvRefusedTest,
    testing::Values(
        RefusedCsv{"Unreadable", nullptr, kInvalidCsvFile},
        RefusedCsv{"Empty", "", kInvalidCsvFile},
        RefusedCsv{"OnlyAHeader", "Amount,Pay Name,Date\r\n", kNothingImported},
        RefusedCsv{"NoDateColumn", "Amount,Payee\r\n1,A\r\n",
                   "No column of this file can be a date or an amount. Its columns are: Amount, "
                   "Payee."},
        RefusedCsv{"Qif", "!Type:Bank\nD03/02/24\nT1\n^\n", kInvalidCsvFile},
        RefusedCsv{"AllTooOld", "Amount,Pay Name,Date\r\n1,A,02/01/24\r\n", kNothingImported},
        RefusedCsv{"NoCompleteRow", "Amount,Pay Name,Date\r\nTotal,A,03/02/24\r\n",
                   kNothingImported}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CsvCommandsTest, ALastLineCutInItsAmountTakesOnlyWhatIsDatedBeforeIt) {
  OpenChecking();
  // +30.00 came through as +3: the amount ends the line, which has no line end.
  const std::string cut =
      "Date,Pay Name,Amount\r\n03/02/24,Cafe,-12.00\r\n03/05/24,Pay,5\r\n"
      "03/05/24,Refund,+3";
  Import(kRegisterList, cut);
  EXPECT_EQ(Payees(kRegisterList), (std::vector<std::string>{"Grocer", "Cafe", "Landlord"}));
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 3));
  EXPECT_THAT(Messages(), ElementsAre(std::string(kStatementCutShort)));

  Import(kRegisterList, cut + "0.00\r\n");
  EXPECT_EQ(Payees(kRegisterList),
            (std::vector<std::string>{"Grocer", "Cafe", "Landlord", "Pay", "Refund"}));
  EXPECT_EQ(doc.At(4, kRegisterList).amount, 30.0_money);
}

TEST_F(CsvCommandsTest, ALastLineWhoseAmountEndedIsTakenWithoutALineEnd) {
  OpenChecking();
  Import(kRegisterList, "Amount,Pay Name,Date\r\n-12.00,Cafe,03/02/24");
  EXPECT_EQ(Payees(kRegisterList), (std::vector<std::string>{"Grocer", "Cafe", "Landlord"}));
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(CsvCommandsTest, AFileOverTheLimitIsRefusedWithTheLimitSaid) {
  OpenChecking();
  std::string text = "Amount,Pay Name,Date\r\n";
  while (text.size() <= 8 * 1024 * 1024) text += "-1.00,Cafe,03/02/24\r\n";
  Import(kRegisterList, text);
  EXPECT_EQ(doc.Count(kRegisterList), 2);
  EXPECT_THAT(
      Messages(),
      ElementsAre("Unable to open file.\n/in.csv is larger than 8 MB, the most Kexa reads."));
}

TEST_F(CsvCommandsTest, ImportedTextsAreCleanedAsTheDialogCleansThem) {
  OpenChecking();
  Import(kRegisterList,
         "Amount,Pay Name,Date,Category,Subcategory,Memo\r\n"
         "-1.00,\" [Shop] \",03/02/24,Food:Dining,Out:side,\"  lunch \x1b \"\r\n"
         "-2.00,Bus,03/03/24,,Orphan,\r\n");
  const Transaction& shop = doc.At(1, kRegisterList);
  EXPECT_EQ(shop.payee, "(Shop)");
  EXPECT_EQ(shop.category, "FoodDining");
  EXPECT_EQ(shop.subcategory, "Outside");
  EXPECT_EQ(shop.memo, "lunch");
  EXPECT_EQ(doc.At(2, kRegisterList).subcategory, "");

  const TransactionList imported = doc.List(kRegisterList);
  ASSERT_TRUE(doc.OnSaveDocument("/a.kxf"));
  ASSERT_TRUE(doc.OnOpenDocument("/a.kxf"));
  ASSERT_EQ(doc.Count(kRegisterList), 4);
  for (int i = 0; i < 4; ++i) ExpectSameValues(doc.At(i, kRegisterList), imported.at(i));
}

TEST_F(CsvCommandsTest, AnAmountNoBalanceCanHoldRefusesTheFile) {
  OpenChecking();
  Import(kRegisterList,
         "Amount,Pay Name,Date\r\n-1.00,Cafe,03/02/24\r\n\"2,000,000,000,000\",Big,03/03/24\r\n");
  EXPECT_EQ(doc.Count(kRegisterList), 2);
  EXPECT_THAT(Messages(), ElementsAre("The amount entered is invalid."));
}

TEST_F(CsvCommandsTest, ExportsTheWholeRegisterWithSplitsFolded) {
  Open(Account("03/01/24", Record(0, "03/04/24", "-100.00", "Store \"24\"",
                                  "N1001\nLHome:Misc\nSFood\n$-60.00\nSHome\n$-40.00\n") +
                               Record(0, "03/05/24", "25.00", "Refund", "MSaid \"thanks\"\n") +
                               Record(1, "03/06/24", "-1.00", "Bank fee")));
  doc.At(1, kRegisterList).SetCleared(true);
  int none = -1;
  ASSERT_TRUE(ExpandAll(doc, none));
  doc.SetSplitsExpanded(true);
  io.ui.saveChoices.push_back("/out.csv");
  ExportCsv(doc);
  EXPECT_EQ(files.files["/out.csv"],
            "Amount,Pay Name,Date,Item,Memo,Category,Subcategory,Status\r\n"
            "-100.00,\"Store \"\"24\"\"\",03/04/24,\"1001\",,\"Home\",\"Misc\",\r\n"
            "25.00,\"Refund\",03/05/24,,\"Said \"\"thanks\"\"\",,,X\r\n");
  EXPECT_EQ(io.ui.fileDialogs.at(0).title, "Export CSV File");
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(CsvCommandsTest, AnExportThatCannotBeWrittenSaysSo) {
  OpenChecking();
  files.refused.insert("/out.csv");
  io.ui.saveChoices.push_back("/out.csv");
  ExportCsv(doc);
  EXPECT_THAT(Messages(), ElementsAre("An error occurred while exporting the document.\n"
                                      "/out.csv: Permission denied"));
}

TEST_F(CsvCommandsTest, AnExportImportsBackIntoAnEmptyAccount) {
  Open(Account("01/01/24", Record(0, "03/01/24", "-40.00", "Grocer \"Joe\"",
                                  "NATM\nMweekly, or so\nLFood:Groceries\n") +
                               Record(0, "03/02/24", "2500.00", "Payroll", "NDEP\nLIncome\n")));
  doc.At(1, kRegisterList).SetCleared(true);
  TransactionList exported = doc.List(kRegisterList);
  io.ui.saveChoices.push_back("/out.csv");
  ExportCsv(doc);

  Open(Account("01/01/80"));
  io.ui.openChoices.push_back({"/out.csv"});
  ImportCsv(doc, kRegisterList, payNames);
  ASSERT_EQ(doc.Count(kRegisterList), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ExpectSameValues(doc.At(i, kRegisterList), exported[i]);
    EXPECT_EQ(doc.At(i, kRegisterList).item, exported[i].item);
  }
}

}  // namespace
}  // namespace kexa
