#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/account_file.h"
#include "model/date_position.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"
#include "support/test_clock.h"
#include "values/calendar.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Outcome {
  int status = -1;
  std::vector<std::string> lines;
  std::string errors;
};

// kexa-cli run in a folder of its own holding copies of tests/data/cli/documents, with
// nothing of the environment but a home, data and configuration folder inside it, so
// the user's own lists are never touched.
class DocumentCommandsTest : public testing::Test {
 protected:
  DocumentCommandsTest() {
    fs::copy(fs::path(KEXA_TEST_DATA) / "cli/documents", folder);
    fs::create_directories(folder / "config");
  }

  Outcome Run(const std::vector<std::string>& words) {
    const std::string home = folder.string();
    CliRun run = RunKexaCliInWithOnly(
        home,
        {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "XDG_DATA_HOME=" + home + "/data"},
        words);
    return Outcome{run.status, OutputLines(run.out), run.err};
  }
  std::string File(const std::string& name) { return ReadWholeFile((folder / name).string()); }
  std::string PayNames() { return File("data/Norvane/Kexa/paynames.ini"); }

  TempFolder temp{"cli-documents"};
  const fs::path& folder = temp.Path();
};

TEST_F(DocumentCommandsTest, NewMakesAnAccountWithItsProperties) {
  Outcome made = Run({"new", "savings.kxf", "--start-balance", "250.5", "--min-balance", "-10",
                      "--account-number", "77", "--institution", "Credit Union", "--comments",
                      "joint account"});
  ASSERT_EQ(made.status, 0) << made.errors;
  EXPECT_THAT(
      Run({"info", "savings.kxf"}).lines,
      ElementsAre("register transactions: 0", "bank transactions: 0", "starting balance: 250.50",
                  "minimum balance: -10.00", "cleared balance: 250.50", "total balance: 250.50",
                  "next import: 01/01/80", "account number: 77", "institution: Credit Union",
                  "comments: joint account"));

  Outcome again = Run({"new", "savings.kxf"});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.errors, "savings.kxf exists already.\n");
  EXPECT_EQ(Run({"new", "other.kxf", "--start-balance", "ten"}).status, 1);
}

TEST_F(DocumentCommandsTest, RegisterShowsEveryRowAsTheGridDoes) {
  Outcome shown = Run({"register", "checking.kxf"});
  EXPECT_EQ(shown.status, 0);
  EXPECT_THAT(
      shown.lines,
      ElementsAre("Amount\tPay Name\tDate\tItem\tMemo\tCategory\tSubcategory\tStatus\tBalance",
                  "-40.00\tCorner Grocer\t03/01/24\t1001\t\tFood\tGroceries\tX--\t960.00",
                  "+2500.00\tPayroll\t03/01/24\tDEP\t\tIncome\t\tX--\t3460.00",
                  "-1200.00\tLandlord\t03/05/24\t1002\tMarch rent\tHousing\t\t---\t2260.00",
                  "-100.00\tHardware Store\t03/15/24\t1003\t\tHousehold\t\t--S\t2160.00"));
  EXPECT_EQ(Run({"register", "--date-format", "%q", "checking.kxf"}).errors,
            "The date format is invalid.\n");
}

TEST_F(DocumentCommandsTest, AddStoresATransactionAndItsPayName) {
  Outcome added =
      Run({"add", "checking.kxf", "--amount", "-7.25", "--payee", "Book Shop", "--date", "03.03.24",
           "--date-format", "%d.%m.%y", "--item", "1004", "--category", "Fun", "--cleared"});
  ASSERT_EQ(added.status, 0) << added.errors;
  EXPECT_EQ(Run({"register", "checking.kxf"}).lines.at(3),
            "-7.25\tBook Shop\t03/03/24\t1004\t\tFun\t\tX--\t3452.75");
  EXPECT_THAT(PayNames(), HasSubstr("[Book Shop]\r\nAmount=-7.25\r\nCat=Fun\r\n"));

  // The texts are taken as the transaction dialog takes them.
  ASSERT_EQ(Run({"add", "checking.kxf", "--amount", "-3", "--payee", " Tea [Room] ", "--date",
                 "03/04/24", "--item", "Check 1005", "--memo", "a^b", "--category",
                 " Food: ", "--subcategory", "Lun:ch"})
                .status,
            0);
  EXPECT_EQ(Run({"register", "checking.kxf"}).lines.at(4),
            "-3.00\tTea (Room)\t03/04/24\t1005\ta b\tFood\tLunch\t---\t3449.75");
  EXPECT_THAT(PayNames(),
              HasSubstr("[Tea (Room)]\r\nAmount=-3.00\r\nCat=Food\r\nSubcat=Lunch\r\n"));
  // And the lists take what the dialog's OK adds: a new category and subcategory, and an
  // item that is not a check number.
  ASSERT_EQ(Run({"add", "checking.kxf", "--amount", "-2", "--payee", "Tea", "--item", "EFT",
                 "--category", "Leisure", "--subcategory", "Cafe"})
                .status,
            0);
  EXPECT_THAT(File("data/Norvane/Kexa/category.ini"), HasSubstr("\r\n[Leisure]\r\n1=Cafe\r\n"));
  EXPECT_EQ(File("data/Norvane/Kexa/items.ini"), "[Items]\r\n1=EFT\r\n\r\n");

  EXPECT_EQ(Run({"add", "checking.kxf", "--amount", "x", "--payee", "A"}).errors,
            "The amount entered is invalid.\n");
  EXPECT_EQ(
      Run({"add", "checking.kxf", "--amount", "1", "--payee", "A", "--date", "13/45/24"}).errors,
      "The date entered is invalid.\n");
  EXPECT_EQ(Run({"register", "checking.kxf"}).lines.size(), 8u);
}

TEST_F(DocumentCommandsTest, ImportTakesAStatementOnceAndOffersItsPayNames) {
  Outcome imported = Run({"import", "checking.kxf", "qif", "statement.qif"});
  ASSERT_EQ(imported.status, 0) << imported.errors;
  std::vector<std::string> rows = Run({"register", "checking.kxf"}).lines;
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[5], "-9.99\tStream Co\t03/18/24\t\t\tFun\t\t---\t2150.01");
  EXPECT_EQ(rows[6], "-15.25\tGas Station\t03/20/24\t\t\tAuto\tFuel\tX--\t2134.76");
  EXPECT_THAT(Run({"info", "checking.kxf"}).lines, testing::Contains("next import: 03/21/24"));
  EXPECT_THAT(PayNames(), HasSubstr("[Stream Co]\r\nAmount=-9.99\r\nCat=Fun\r\n"));

  const std::string account = File("checking.kxf");
  Outcome again = Run({"import", "checking.kxf", "qif", "statement.qif"});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.errors,
            "No transactions were imported.\n\nEither the file is empty, or all dates in the "
            "file\nare before the next import date.\n");
  EXPECT_EQ(File("checking.kxf"), account);
}

TEST_F(DocumentCommandsTest, ImportIntoTheBankListLeavesTheRegister) {
  ASSERT_EQ(Run({"import", "checking.kxf", "csv", "statement.csv", "--bank"}).status, 0);
  EXPECT_EQ(Run({"register", "checking.kxf"}).lines.size(), 5u);
  EXPECT_THAT(Run({"register", "checking.kxf", "--bank", "--date-format", "%d.%m.%y"}).lines,
              ElementsAre(HasSubstr("Amount"), "-4.50\tCafé Noir\t21.03.24\t\t\t\t\tX--\t-4.50"));

  ASSERT_EQ(Run({"new", "empty.kxf"}).status, 0);
  for (const char* kind : {"qif", "csv"}) {
    Outcome refused =
        Run({"import", "empty.kxf", kind, "statement." + std::string(kind), "--bank"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.errors, HasSubstr("not available"));
  }
}

TEST_F(DocumentCommandsTest, ImportsTheOfxStatementOfTheAccountNamed) {
  // The grocer's payment of 1 March is in the register already.
  Outcome first = Run({"import", "checking.kxf", "ofx", "two-accounts.ofx", "--account", "111"});
  EXPECT_EQ(first.status, 0) << first.errors;
  EXPECT_THAT(first.lines, ElementsAre("1 transaction already in the list was skipped."));
  Outcome second = Run({"import", "checking.kxf", "ofx", "two-accounts.ofx", "--account", "222"});
  EXPECT_EQ(second.status, 0) << second.errors;
  const std::vector<std::string> lines = Run({"register", "checking.kxf"}).lines;
  EXPECT_EQ(lines.size(), 7u);
  EXPECT_THAT(lines, testing::Contains(HasSubstr("-9.99\tStream Co\t03/20/24")));
  EXPECT_THAT(lines, testing::Contains(HasSubstr("-60.00\tFuel Stop\t03/22/24")));

  // Without --account, the first statement with transactions.
  ASSERT_EQ(Run({"import", "rent.kxf", "ofx", "two-accounts.ofx"}).status, 0);
  EXPECT_THAT(Run({"register", "rent.kxf"}).lines,
              testing::Contains(HasSubstr("-40.00\tCorner Grocer\t03/01/24")));

  Outcome missing = Run({"import", "checking.kxf", "ofx", "two-accounts.ofx", "--account", "3"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.errors, "The OFX file holds no statement of that account.\n");
}

TEST_F(DocumentCommandsTest, ABankCsvIsTakenAsTheOptionsSayAndWhatItTookIsPrinted) {
  Outcome imported = Run({"import", "checking.kxf", "csv", "bank.csv", "--date-order", "dmy",
                          "--charges", "--column", "4=memo", "--column", "4=ignored"});
  ASSERT_EQ(imported.status, 0) << imported.errors;
  EXPECT_THAT(
      imported.lines,
      ElementsAre("2 transactions will be taken.", "The first is 04/02/24, Boulangerie, 4.20.",
                  "Dates are read day month year.", "Amounts are charges.",
                  "Column 1, Date, is taken as date.", "Column 2, Libellé, is taken as pay name.",
                  "Column 3, Montant, is taken as amount.",
                  "Column 4, Solde, is taken as ignored."));
  std::vector<std::string> rows = Run({"register", "checking.kxf"}).lines;
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[5], "+4.20\tBoulangerie\t04/02/24\t\t\t\t\t---\t2164.20");
  EXPECT_EQ(rows[6], "-250.00\tCarte Visa\t04/05/24\t\t\t\t\t---\t1914.20");
}

TEST_F(DocumentCommandsTest, ThePrintedPreviewCountsWhatTheListHoldsAlready) {
  // checking.kxf's register holds Landlord's rent of 03/05/24; rent.kxf's bank list does not.
  std::ofstream(folder / "rent.csv") << "Date;Libellé;Montant\n05/03/2024;Landlord;-1200,00\n"
                                        "16/03/2024;Bakery;-4,50\n";
  Outcome bank = Run({"import", "rent.kxf", "csv", "rent.csv", "--bank"});
  ASSERT_EQ(bank.status, 0) << bank.errors;
  EXPECT_EQ(bank.lines.at(0), "2 transactions will be taken.");
  Outcome imported = Run({"import", "checking.kxf", "csv", "rent.csv"});
  ASSERT_EQ(imported.status, 0) << imported.errors;
  EXPECT_EQ(imported.lines.at(0),
            "1 transaction will be taken; 1 already in the list will be skipped.");
  EXPECT_EQ(imported.lines.at(1), "The first is 03/16/24, Bakery, -4.50.");
  EXPECT_THAT(imported.lines, testing::Contains("1 transaction already in the list was skipped."));
}

struct RefusedImport {
  std::vector<std::string> arguments;
  const char* message;
};

class RefusedImportTest : public DocumentCommandsTest,
                          public testing::WithParamInterface<RefusedImport> {};

TEST_P(RefusedImportTest, LeavesTheAccountAsItWas) {
  const std::string account = File("checking.kxf");
  Outcome refused = Run(GetParam().arguments);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.errors, std::string(GetParam().message) + "\n");
  EXPECT_EQ(File("checking.kxf"), account);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedImportTest,
    testing::Values(
        RefusedImport{{"import", "checking.kxf", "qif", "missing.qif"}, "Unable to open file."},
        RefusedImport{{"import", "checking.kxf", "qif", "investments.qif"},
                      "The specified QIF file is invalid or is not supported."},
        RefusedImport{{"import", "checking.kxf", "csv", "header-only.csv"},
                      "No transactions were imported.\n\nEither the file is empty, or all dates "
                      "in the file\nare before the next import date."},
        RefusedImport{{"import", "checking.kxf", "csv", "bank.csv", "--column", "5=memo"},
                      "The file has no column 5."},
        RefusedImport{{"import", "checking.kxf", "csv", "bank.csv", "--column", "2=payee"},
                      "A column is given as N=ROLE, N from 1 and ROLE one of date, value-date, "
                      "pay-name, memo, amount, debit, credit, check-number, type, balance, "
                      "ignored."},
        RefusedImport{{"import", "checking.kxf", "csv", "bank.csv", "--date-order", "dym"},
                      "The date order is dmy, mdy or ymd."},
        RefusedImport{{"import", "checking.kxf", "csv", "missing.csv"},
                      "The specified CSV file is invalid or is not supported."},
        RefusedImport{{"import", "checking.kxf", "ofx", "statement.qif"},
                      "The specified OFX file is invalid or is not supported."},
        RefusedImport{{"import", "checking.kxf", "pdf", "statement.qif"},
                      "The file kind is qif, csv or ofx."},
        RefusedImport{{"export", "checking.kxf", "ofx", "out.ofx"}, "The file kind is qif or csv."},
        RefusedImport{{"import", "missing.kxf", "qif", "statement.qif"}, "Unable to open file."}));

TEST_F(DocumentCommandsTest, ExportWritesTheRegisterAndNotTheAccount) {
  const std::string account = File("checking.kxf");
  ASSERT_EQ(Run({"export", "checking.kxf", "csv", "out.csv"}).status, 0);
  EXPECT_EQ(File("out.csv"),
            "Amount,Pay Name,Date,Item,Memo,Category,Subcategory,Status\r\n"
            "-40.00,\"Corner Grocer\",03/01/24,\"1001\",,\"Food\",\"Groceries\",X\r\n"
            "2500.00,\"Payroll\",03/01/24,\"DEP\",,\"Income\",,X\r\n"
            "-1200.00,\"Landlord\",03/05/24,\"1002\",\"March rent\",\"Housing\",,\r\n"
            "-100.00,\"Hardware Store\",03/15/24,\"1003\",,\"Household\",,\r\n");
  ASSERT_EQ(Run({"export", "checking.kxf", "qif", "out.qif"}).status, 0);
  EXPECT_THAT(File("out.qif"), HasSubstr("PHardware Store\r\nN1003\r\nLHousehold\r\nSFood\r\n"
                                         "$-60.00\r\nSHousehold\r\nETools\r\n$-40.00\r\n^\r\n"));
  EXPECT_EQ(File("checking.kxf"), account);

  ASSERT_EQ(Run({"new", "copy.kxf"}).status, 0);
  ASSERT_EQ(Run({"import", "copy.kxf", "qif", "out.qif"}).status, 0);
  std::vector<std::string> original = Run({"register", "checking.kxf"}).lines;
  std::vector<std::string> copy = Run({"register", "copy.kxf"}).lines;
  ASSERT_EQ(copy.size(), original.size());
  EXPECT_EQ(copy[4], "-100.00\tHardware Store\t03/15/24\t1003\t\tHousehold\t\t--S\t1160.00");

  EXPECT_EQ(Run({"export", "checking.kxf", "csv", "no-such-folder/out.csv"}).errors,
            "An error occurred while exporting the document.\n"
            "no-such-folder/out.csv: No such file or directory\n");
  const Outcome over = Run({"export", "checking.kxf", "qif", "./checking.kxf"});
  EXPECT_EQ(over.status, 1);
  EXPECT_EQ(over.errors, "That would write over the account file itself.\n");
  EXPECT_EQ(File("checking.kxf"), account);
}

TEST_F(DocumentCommandsTest, SummaryPrintsTheWholeRegistersSummary) {
  Outcome categories = Run({"summary", "checking.kxf", "category"});
  EXPECT_EQ(categories.status, 0);
  EXPECT_THAT(categories.lines,
              ElementsAre("Food:Groceries", "       40.00 total", "           1 item", "",
                          "Income:<no subcategory>", "     2500.00 total", "           1 item"));
  Outcome payees = Run({"summary", "checking.kxf", "credit-debit", "--include-uncleared"});
  EXPECT_THAT(payees.lines, testing::Contains("Debit Total: 1340.00"));

  ASSERT_EQ(Run({"new", "empty.kxf"}).status, 0);
  Outcome none = Run({"summary", "empty.kxf", "credit-debit"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.errors, "There are not any cleared transactions in the current selection.\n");
}

TEST_F(DocumentCommandsTest, EmbossWritesTheRegisterAsEmbosserBraille) {
  Outcome embossed = Run({"emboss", "checking.kxf", "-o", "checking.brf"});
  ASSERT_EQ(embossed.status, 0) << embossed.errors;
  EXPECT_EQ(File("checking.brf"), ReadWholeFile(std::string(KEXA_TEST_DATA) + "/cli/checking.brf"));
  EXPECT_EQ(embossed.errors, "");

  Outcome bank = Run({"emboss", "checking.kxf", "--bank", "--output", "bank.brf"});
  EXPECT_EQ(bank.status, 0);
  EXPECT_EQ(File("bank.brf"), "");
}

TEST_F(DocumentCommandsTest, EmbossSaysWhatKeptItFromWriting) {
  Outcome unnamed = Run({"emboss", "checking.kxf"});
  EXPECT_EQ(unnamed.status, 1);
  EXPECT_EQ(unnamed.errors, "Give the braille file to write with -o FILE.brf.\n");
  const std::string account = File("checking.kxf");
  Outcome over = Run({"emboss", "checking.kxf", "-o", "./checking.kxf"});
  EXPECT_EQ(over.status, 1);
  EXPECT_EQ(over.errors, "That would write over the account file itself.\n");
  EXPECT_EQ(File("checking.kxf"), account);
  Outcome nowhere = Run({"emboss", "checking.kxf", "-o", "missing/out.brf"});
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(nowhere.errors,
            "Unable to send the register to the embosser.\n"
            "The file missing/out.brf could not be written: No such file or directory.\n");
  fs::create_directories(folder / "config/Norvane");
  std::ofstream(folder / "config/Norvane/Kexa.conf") << "[Settings]\nBrailleTables=none.ctb\n";
  Outcome untranslated = Run({"emboss", "checking.kxf", "-o", "out.brf"});
  EXPECT_EQ(untranslated.status, 1);
  EXPECT_EQ(untranslated.errors, "Unable to initialize Dotwise module.\n");
  EXPECT_FALSE(fs::exists(folder / "out.brf"));
}

TEST_F(DocumentCommandsTest, PostDuePostsAWeeklySeriesThroughTheDateGiven) {
  Outcome posted = Run({"post-due", "rent.kxf", "--through", "03/29/24"});
  ASSERT_EQ(posted.status, 0) << posted.errors;
  EXPECT_THAT(posted.lines, ElementsAre("4 recurring transactions were posted"));
  // The posted checks keep amount, pay name and category, without check number or memo;
  // only the newest one recurs.
  test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
  AccountFile saved{calendar};
  ASSERT_TRUE(saved.LoadText(File("rent.kxf")).ok);
  std::vector<std::string> rows;
  for (const Transaction& t : saved.transactions) {
    rows.push_back(calendar.FormatDate(t.date) + " " + t.payee + " " + t.item + " " + t.category +
                   " " + std::to_string(t.recurType != 0));
  }
  EXPECT_THAT(rows, ElementsAre("02/26/24 Deposit   0", "03/01/24 Parking 2001 Auto 0",
                                "03/08/24 Parking  Auto 0", "03/15/24 Parking  Auto 0",
                                "03/22/24 Parking  Auto 0", "03/29/24 Parking  Auto 1"));

  const std::string account = File("rent.kxf");
  EXPECT_THAT(Run({"post-due", "rent.kxf", "--through", "03/29/24"}).lines,
              ElementsAre("Nothing was due."));
  EXPECT_EQ(File("rent.kxf"), account);
}

TEST_F(DocumentCommandsTest, ReadingCommandsPostWhatIsDueButNeverWrite) {
  const std::string account = File("rent.kxf");
  const Outcome shown = Run({"register", "rent.kxf"});
  ASSERT_EQ(shown.status, 0) << shown.errors;
  // Weekly from 03/01/24 to today: many more rows than the file holds, said on standard
  // error as the status bar would.
  EXPECT_GT(shown.lines.size(), 50u);
  EXPECT_THAT(shown.errors, HasSubstr(" recurring transactions were posted\n"));
  EXPECT_EQ(File("rent.kxf"), account);
  // The whole register, with the balances of the full view: from the starting balance of
  // 500.00 to the total balance.
  EXPECT_EQ(shown.lines.at(1), "+100.00\tDeposit\t02/26/24\t\t\t\t\tX--\t600.00");
  EXPECT_EQ(shown.lines.at(2), "-50.00\tParking\t03/01/24\t2001\tMarch\tAuto\t\t---\t550.00");
  const std::string total = Run({"info", "rent.kxf"}).lines.at(5);
  EXPECT_EQ(shown.lines.back().substr(shown.lines.back().rfind('\t') + 1),
            total.substr(std::string("total balance: ").size()));

  const Outcome added =
      Run({"add", "rent.kxf", "--amount", "-5", "--payee", "Coffee", "--date", "03/02/24"});
  ASSERT_EQ(added.status, 0) << added.errors;
  EXPECT_GT(File("rent.kxf").size(), account.size() * 10);
}

TEST_F(DocumentCommandsTest, PostDueIntoAFullRegisterSaysItCouldNotAct) {
  // rent.kxf with its deposit repeated until the register holds all it can.
  std::string text = File("rent.kxf");
  const std::string deposit = "ZBT 0\nD02/26/24\nT100.00\nCX\nPDeposit\n^\n";
  const std::size_t first = text.find(deposit);
  ASSERT_NE(first, std::string::npos);
  std::string deposits;
  for (int i = 1; i < kListCapacity - 1; ++i) deposits += deposit;
  text.insert(first, deposits);
  std::ofstream(folder / "rent.kxf", std::ios::binary) << text;

  const Outcome full = Run({"post-due", "rent.kxf", "--through", "03/29/24"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.errors, "This document is full.\n");
  EXPECT_EQ(File("rent.kxf"), text);
}

TEST_F(DocumentCommandsTest, PostDueRefusesWhatItCannotDo) {
  const Outcome none = Run({"post-due", "checking.kxf", "--through", "03/29/24"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.errors, "No transaction of the register recurs.\n");
  const Outcome badDate = Run({"post-due", "rent.kxf", "--through", "13/45/24"});
  EXPECT_EQ(badDate.status, 1);
  EXPECT_EQ(badDate.errors, "The date entered is invalid.\n");
  EXPECT_EQ(Run({"post-due", "missing.kxf"}).status, 1);
}

}  // namespace
}  // namespace kexa
