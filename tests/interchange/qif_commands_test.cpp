#include "interchange/qif_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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

constexpr const char* kStatement =
    "!Type:Bank\r\n"
    "D03/05/24\r\nT500.00\r\nCX\r\nPPayroll\r\nNDEP\r\nLIncome:Salary\r\n^\r\n"
    "D03/02/24\r\nT-12.00\r\nPCafe\r\nN2001\r\nMLunch\r\nLFood\r\n^\r\n"
    "D02/28/24\r\nT-1.00\r\nPOld\r\n^\r\n";

class QifCommandsTest : public ImportDocument {
 protected:
  void OpenChecking() {
    Open(Account("03/01/24", Record(0, "03/01/24", "-40.00", "Grocer") +
                                 Record(0, "03/05/24", "-1200.00", "Landlord")));
  }
  void Import(ListKind target, const std::string& text, const std::string& path = "/in.qif") {
    files.files[path] = text;
    io.ui.openChoices.push_back({path});
    ImportQif(doc, target, payNames);
  }
};

TEST_F(QifCommandsTest, ImportsAStatementIntoTheRegisterAtItsDatePositions) {
  for (int creditsBeforeDebits : {0, 1}) {
    SCOPED_TRACE(creditsBeforeDebits);
    settings.creditsBeforeDebits = creditsBeforeDebits;
    OpenChecking();
    Import(kRegisterList, kStatement);

    EXPECT_EQ(Payees(kRegisterList),
              creditsBeforeDebits
                  ? (std::vector<std::string>{"Grocer", "Cafe", "Payroll", "Landlord"})
                  : (std::vector<std::string>{"Grocer", "Cafe", "Landlord", "Payroll"}));
    const Transaction& cafe = doc.At(1, kRegisterList);
    EXPECT_EQ(cafe.item, "2001");
    EXPECT_EQ(cafe.memo, "Lunch");
    EXPECT_EQ(cafe.bank, 0);
    EXPECT_EQ(cafe.balance, 48.0_money);
    EXPECT_EQ(doc.At(3, kRegisterList).balance, -652.0_money);
    EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 6));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.updates.back(), "10 (0, 0)");
    EXPECT_THAT(Messages(), IsEmpty());
  }
  const FileDialogRequest& dialog = io.ui.fileDialogs.at(0);
  EXPECT_EQ(dialog.title, "Import QIF File");
  EXPECT_EQ(dialog.defaultExtension, "qif");
  ASSERT_EQ(dialog.filters.size(), 2u);
  EXPECT_EQ(dialog.filters[0].name, "QIF Files (*.qif)");
  EXPECT_EQ(dialog.filters[0].pattern, "*.qif");
  EXPECT_EQ(dialog.filters[1].pattern, "*.*");
}

TEST_F(QifCommandsTest, SkipsWhatTheListHoldsAndSaysHowMany) {
  OpenChecking();
  Import(kRegisterList,
         "!Type:Bank\nD03/05/24\nT-1200.00\nPLandlord\n^\nD03/05/24\nT-1200.00\nPLandlord\n^\n"
         "D03/06/24\nT-5.00\nPFee\n^\n");
  EXPECT_THAT(Payees(kRegisterList), ElementsAre("Grocer", "Landlord", "Landlord", "Fee"));
  EXPECT_THAT(Messages(), ElementsAre("1 transaction already in the list was skipped."));
  EXPECT_EQ(io.ui.messageBoxes.back().icon, MessageIcon::Information);

  io.ui.messageBoxes.clear();
  doc.SetNextImport(Day(2024, 3, 1));
  Import(kRegisterList, "!Type:Bank\nD03/01/24\nT-40.00\nPGrocer\n^\nD03/06/24\nT-5.00\nPFee\n^\n");
  EXPECT_THAT(Messages(), ElementsAre(std::string(kNothingImported) +
                                      "\n\n2 transactions already in the list were skipped."));
  EXPECT_EQ(doc.Count(kRegisterList), 4);
}

TEST_F(QifCommandsTest, OffersNewPayNamesAndLeavesKnownOnes) {
  payNames.StorePayName({-3.0_money, "CAFE", "Drinks", "Tea"}, true);
  OpenChecking();
  Import(kRegisterList, kStatement);
  ASSERT_EQ(payNames.PayNameCount(), 2);
  EXPECT_EQ(payNames.PayNameAt(0).name, "CAFE");
  EXPECT_EQ(payNames.PayNameAt(0).amount, -3.0_money);
  const PayName& payroll = payNames.PayNameAt(1);
  EXPECT_EQ(payroll.name, "Payroll");
  EXPECT_EQ(payroll.amount, 500.0_money);
  EXPECT_EQ(payroll.category, "Income");
  EXPECT_EQ(payroll.subcategory, "Salary");
}

TEST_F(QifCommandsTest, ImportingTheSameStatementTwiceAddsNothingTheSecondTime) {
  OpenChecking();
  Import(kRegisterList, kStatement);
  doc.SetModifiedFlag(false);
  view.updates.clear();

  Import(kRegisterList, kStatement);
  EXPECT_THAT(Messages(), ElementsAre(std::string(kNothingImported)));
  EXPECT_EQ(doc.Count(kRegisterList), 4);
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 6));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_THAT(view.updates, IsEmpty());
}

TEST_F(QifCommandsTest, TakesWhatIsDatedFromTheNextImportDateOn) {
  Open(Account("03/15/24"));
  std::string text = "!Type:Bank\n";
  for (int day = 1; day <= 31; ++day) {
    text += "D03/" + std::to_string(day) + "/24\nT-" + std::to_string(day) + "\nPShop\n^\n";
  }
  Import(kRegisterList, text);
  ASSERT_EQ(doc.Count(kRegisterList), 17);
  EXPECT_EQ(doc.At(0, kRegisterList).date, Day(2024, 3, 15));
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 4, 1));
}

TEST_F(QifCommandsTest, ACreditCardStatementGoesIntoTheBankList) {
  OpenChecking();
  Import(kBankList,
         "!Type:CCard\nD03/03/24\nT-9.99\nC*\nPStream Co\n^\nD03/02/24\nT20\nPRefund\n^\n");
  EXPECT_EQ(Payees(kRegisterList), (std::vector<std::string>{"Grocer", "Landlord"}));
  EXPECT_EQ(Payees(kBankList), (std::vector<std::string>{"Refund", "Stream Co"}));
  EXPECT_EQ(doc.At(1, kBankList).bank, 1);
  EXPECT_EQ(doc.At(1, kBankList).amount, -9.99_money);
  EXPECT_TRUE(doc.At(1, kBankList).IsCleared());
  EXPECT_EQ(doc.At(1, kBankList).balance, 10.01_money);
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 4));
  EXPECT_EQ(view.updates.back(), "10 (1, 0)");
}

struct RefusedFile {
  const char* name;
  const char* text;  // null: the file cannot be read
  const char* message;
};

class QifRefusedTest : public QifCommandsTest, public testing::WithParamInterface<RefusedFile> {};

TEST_P(QifRefusedTest, ChangesNothing) {
  OpenChecking();
  if (GetParam().text == nullptr) files.unreadable.insert("/in.qif");
  Import(kRegisterList, GetParam().text ? GetParam().text : "");
  EXPECT_THAT(Messages(), ElementsAre(GetParam().message));
  EXPECT_EQ(doc.Count(kRegisterList), 2);
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 1));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_THAT(view.updates, IsEmpty());
  EXPECT_EQ(payNames.PayNameCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, QifRefusedTest,
    testing::Values(
        RefusedFile{"Unreadable", nullptr, "Unable to open file."},
        RefusedFile{"Empty", "", "The specified QIF file is invalid or is not supported."},
        RefusedFile{"Investments", "!Type:Invst\nD03/02/24\nT1\n^\n",
                    "The specified QIF file is invalid or is not supported."},
        RefusedFile{"Csv", "Amount,Pay Name,Date\n1,A,03/02/24\n",
                    "The specified QIF file is invalid or is not supported."},
        RefusedFile{"NoRecords", "!Type:Bank\n",
                    "No transactions were imported.\n\nEither the file is empty, or all dates "
                    "in the file\nare before the next import date."}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(QifCommandsTest, ACancelledDialogDoesNothing) {
  OpenChecking();
  io.ui.openChoices.push_back({});
  ImportQif(doc, kRegisterList, payNames);
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_EQ(io.ui.waitCursorsShown, 0);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(QifCommandsTest, AFullListTakesTheDaysThatFitAndSaysWhatWasLeft) {
  OpenChecking();
  doc.List(kRegisterList).resize(kListCapacity - 1, doc.At(0, kRegisterList));
  Import(kRegisterList, kStatement);
  EXPECT_EQ(doc.Count(kRegisterList), kListCapacity);
  const std::vector<std::string> payees = Payees(kRegisterList);
  EXPECT_EQ(std::count(payees.begin(), payees.end(), "Cafe"), 1);
  EXPECT_EQ(std::count(payees.begin(), payees.end(), "Payroll"), 0);
  // Payroll of 03/05 was left, so the next import date stays before it.
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 3));
  EXPECT_THAT(Messages(),
              ElementsAre("1 transactions of this file did not fit in the account and were not "
                          "imported."));

  Import(kRegisterList, "!Type:Bank\nD03/09/24\nT1\nPMore\n^\n");
  EXPECT_THAT(Messages(), ElementsAre("1 transactions of this file did not fit in the account "
                                      "and were not imported.",
                                      "This document is full."));
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 3));

  // A day that does not fit whole is left whole, which is said as such.
  doc.List(kRegisterList).pop_back();
  io.ui.messageBoxes.clear();
  Import(kRegisterList, "!Type:Bank\nD03/09/24\nT1\nPOne\n^\nD03/09/24\nT2\nPTwo\n^\n");
  EXPECT_EQ(doc.Count(kRegisterList), kListCapacity - 1);
  EXPECT_THAT(Messages(), ElementsAre("2 transactions of this file did not fit in the account "
                                      "and were not imported."));
}

// A statement cut inside its last record: +30.00 came through as +3.
constexpr const char* kCutStatement =
    "!Type:Bank\n"
    "D03/02/24\nT-12.00\nPCafe\n^\n"
    "D03/05/24\nT500.00\nPPayroll\n^\n"
    "D03/05/24\nT+3";

TEST_F(QifCommandsTest, ACutStatementTakesOnlyWhatIsDatedBeforeItsCutRecord) {
  OpenChecking();
  Import(kRegisterList, kCutStatement);
  EXPECT_EQ(Payees(kRegisterList), (std::vector<std::string>{"Grocer", "Cafe", "Landlord"}));
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 3));
  EXPECT_THAT(Messages(), ElementsAre(std::string(kStatementCutShort)));

  // The whole statement, got again, brings exactly the rest.
  Import(kRegisterList, std::string(kCutStatement) + "0.00\nPRefund\n^\n");
  EXPECT_EQ(Payees(kRegisterList),
            (std::vector<std::string>{"Grocer", "Cafe", "Landlord", "Payroll", "Refund"}));
  EXPECT_EQ(doc.At(4, kRegisterList).amount, 30.0_money);
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 6));
}

TEST_F(QifCommandsTest, ACutRecordWithoutItsDateTakesNothing) {
  OpenChecking();
  Import(kRegisterList, "!Type:Bank\nD03/02/24\nT-12.00\nPCafe\n^\nD03/0");
  EXPECT_EQ(doc.Count(kRegisterList), 2);
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 1));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_THAT(Messages(),
              ElementsAre(std::string(kStatementCutShort), std::string(kNothingImported)));
}

// What the import stores is what the account reads back after a save, as the
// transaction dialog would have stored it.
TEST_F(QifCommandsTest, ImportedTextsAreCleanedAsTheDialogCleansThem) {
  OpenChecking();
  Import(kRegisterList,
         "!Type:Bank\n"
         "D03/02/24\nT-12.00\nP [Home]\x1b[2J Rent \x07\nM note \x7f\nN 17 \nLFood:Gro:cery\n^\n"
         "D03/03/24\nT-5.00\nP\x01\nL:Orphan\n^\n"
         "D03/04/24\nT-9.00\nPSplit\nLHome\nS Lone \n$-4.00\nSA:B:C\nE x \n$-5.00\n^\n"
         "D03/04/24\nT-7.00\nPOne\nLOwn\nSLine\n$-7.00\n^\n");
  ASSERT_EQ(doc.Count(kRegisterList), 6);
  const Transaction& rent = doc.At(1, kRegisterList);
  EXPECT_EQ(rent.payee, "(Home) (2J Rent");
  EXPECT_EQ(rent.memo, "note");
  EXPECT_EQ(rent.item, "17");
  EXPECT_EQ(rent.category, "Food");
  EXPECT_EQ(rent.subcategory, "Grocery");
  const Transaction& orphan = doc.At(2, kRegisterList);
  EXPECT_EQ(orphan.payee, "<no pay name>");
  EXPECT_EQ(orphan.category, "");
  EXPECT_EQ(orphan.subcategory, "");
  const Transaction& split = doc.At(3, kRegisterList);
  ASSERT_TRUE(split.HasSplits());
  EXPECT_EQ(split.Splits()->items.at(0), (SplitItem{"", -4.0_money, "Lone", ""}));
  EXPECT_EQ(split.Splits()->items.at(1), (SplitItem{"x", -5.0_money, "A", "BC"}));
  EXPECT_FALSE(doc.At(4, kRegisterList).HasSplits());
  EXPECT_EQ(doc.At(4, kRegisterList).category, "Own");

  const TransactionList imported = doc.List(kRegisterList);
  ASSERT_TRUE(doc.OnSaveDocument("/a.kxf"));
  ASSERT_TRUE(doc.OnOpenDocument("/a.kxf"));
  ASSERT_EQ(doc.Count(kRegisterList), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const Transaction& back = doc.At(i, kRegisterList);
    ExpectSameValues(back, imported[static_cast<std::size_t>(i)]);
    EXPECT_EQ(back.item, imported[static_cast<std::size_t>(i)].item);
    EXPECT_EQ(back.HasSplits(), imported[static_cast<std::size_t>(i)].HasSplits());
    if (back.HasSplits()) {
      EXPECT_EQ(*back.Splits(), *imported[static_cast<std::size_t>(i)].Splits());
    }
  }
}

TEST_F(QifCommandsTest, AnAmountNoBalanceCanHoldRefusesTheFile) {
  for (const char* amount : {"-2,000,000,000,000.00", "1000000000", "1e300"}) {
    SCOPED_TRACE(amount);
    OpenChecking();
    io.ui.messageBoxes.clear();
    Import(kRegisterList, std::string("!Type:Bank\nD03/02/24\nT-1.00\nPCafe\n^\nD03/03/24\nT") +
                              amount + "\nPBig\n^\n");
    EXPECT_EQ(doc.Count(kRegisterList), 2);
    EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 1));
    EXPECT_THAT(Messages(), ElementsAre("The amount entered is invalid."));
  }
  Import(kRegisterList,
         "!Type:Bank\nD03/03/24\nT-1\nPSplit\nSA\n$-3000000000\nSB\n$2999999999\n^\n");
  EXPECT_EQ(doc.Count(kRegisterList), 2);
  Import(kRegisterList, "!Type:Bank\nD03/03/24\nT-999,999,999.99\nPLargest\n^\n");
  EXPECT_EQ(doc.Count(kRegisterList), 3);
}

TEST_F(QifCommandsTest, ImportedSplitsAreExpandedWhenTheRegisterIs) {
  Open(Account("03/01/24", Record(0, "03/04/24", "-100.00", "Store",
                                  "LHome\nSFood\n$-60.00\nSHome\n$-40.00\n")));
  int none = -1;
  ASSERT_TRUE(ExpandAll(doc, none));
  doc.SetSplitsExpanded(true);
  Import(kRegisterList,
         "!Type:Bank\nD03/04/24\nT-30\nPMarket\nLMixed\nSFood\n$-10\nSDrink\n$-20\n^\n");
  EXPECT_TRUE(doc.SplitsExpanded());
  ASSERT_EQ(doc.Count(kRegisterList), 4);
  EXPECT_EQ(doc.At(2, kRegisterList).payee, "Market");
  EXPECT_EQ(doc.At(3, kRegisterList).amount, -20.0_money);
  EXPECT_EQ(doc.At(3, kRegisterList).StatusText(), "--D");
}

TEST_F(QifCommandsTest, ExportsTheWholeRegisterWithSplitsFolded) {
  Open(Account("03/01/24", Record(0, "03/04/24", "-100.00", "Store",
                                  "N1001\nMweekly\nLHome:Misc\nSFood\nEbread\n$-60.00\nSHome\n"
                                  "$-40.00\n") +
                               Record(0, "03/05/24", "25.00", "Refund", "NDEP\n") +
                               Record(1, "03/06/24", "-1.00", "Bank fee")));
  int none = -1;
  ASSERT_TRUE(ExpandAll(doc, none));
  doc.SetSplitsExpanded(true);
  io.ui.saveChoices.push_back("/out.qif");
  ExportQif(doc);
  EXPECT_EQ(files.files["/out.qif"],
            "!Type:Bank\r\n"
            "D03/04/24\r\nT-100.00\r\nC \r\nPStore\r\nN1001\r\nMweekly\r\nLHome:Misc\r\n"
            "SFood\r\nEbread\r\n$-60.00\r\nSHome\r\n$-40.00\r\n^\r\n"
            "D03/05/24\r\nT25.00\r\nC \r\nPRefund\r\n^\r\n");
  EXPECT_EQ(io.ui.fileDialogs.at(0).title, "Export QIF File");
  EXPECT_EQ(doc.Count(kRegisterList), 3);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(QifCommandsTest, AnExportThatCannotBeWrittenSaysSoTwice) {
  OpenChecking();
  files.refused.insert("/out.qif");
  io.ui.saveChoices.push_back("/out.qif");
  ExportQif(doc);
  EXPECT_THAT(Messages(), ElementsAre("Unable to save file.\n/out.qif: Permission denied",
                                      "An error occurred while exporting the document."));
}

TEST_F(QifCommandsTest, AnExportImportsBackIntoAnEmptyAccount) {
  Open(Account("01/01/24",
               Record(0, "03/01/24", "-40.00", "Grocer", "N1001\nMweekly\nLFood:Groceries\n") +
                   Record(0, "03/02/24", "2500.00", "Payroll", "NDEP\nLIncome\n") +
                   Record(0, "03/04/24", "-100.00", "Store",
                          "LHome\nSFood\nEbread\n$-60.00\nSHome:Tools\n$-40.00\n")));
  doc.At(1, kRegisterList).SetCleared(true);
  TransactionList exported = doc.List(kRegisterList);
  io.ui.saveChoices.push_back("/out.qif");
  ExportQif(doc);

  Open(Account("01/01/80"));
  io.ui.openChoices.push_back({"/out.qif"});
  ImportQif(doc, kRegisterList, payNames);
  ASSERT_EQ(doc.Count(kRegisterList), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Transaction& back = doc.At(i, kRegisterList);
    ExpectSameValues(back, exported[i]);
    EXPECT_EQ(back.HasSplits(), exported[i].HasSplits());
    if (back.HasSplits()) {
      EXPECT_EQ(*back.Splits(), *exported[i].Splits());
    }
  }
  EXPECT_EQ(doc.At(0, kRegisterList).item, "1001");
  EXPECT_EQ(doc.At(1, kRegisterList).item, "");  // DEP is not a check number
}

}  // namespace
}  // namespace kexa
