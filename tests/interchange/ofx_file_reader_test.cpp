#include "interchange/ofx_file_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/ofx_import.h"
#include "values/cents.h"
#include "values/date_value.h"

namespace kexa {
namespace {

constexpr const char* kSgmlHeader =
    "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\nCHARSET:1252\n"
    "COMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n";

std::string BankStatement(const std::string& account, const std::string& transactions) {
  return "<STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD"
         "<BANKACCTFROM><BANKID>021000021<ACCTID>" +
         account +
         "<ACCTTYPE>CHECKING</BANKACCTFROM>\n<BANKTRANLIST><DTSTART>20240101"
         "<DTEND>20240131\n" +
         transactions +
         "</BANKTRANLIST><LEDGERBAL><BALAMT>0<DTASOF>20240131</LEDGERBAL></STMTRS>"
         "</STMTTRNRS>\n";
}

std::string SgmlFile(const std::string& statements, const std::string& header = kSgmlHeader) {
  return header +
         "<OFX>\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
         "<DTSERVER>20240131<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\n<BANKMSGSRSV1>\n" +
         statements + "</BANKMSGSRSV1>\n</OFX>\n";
}

// One STMTTRN without closing tags for its elements.
std::string Sgml(const std::string& date, const std::string& amount, const std::string& fields) {
  return "<STMTTRN>\n<TRNTYPE>OTHER\n<DTPOSTED>" + date + "\n<TRNAMT>" + amount + "\n" + fields +
         "</STMTTRN>\n";
}

const std::string kXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" "
    "NEWFILEUID=\"NONE\"?>\n"
    "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>"
    "<DTSERVER>20240131</DTSERVER><LANGUAGE>ENG</LANGUAGE></SONRS></SIGNONMSGSRSV1>"
    "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY>"
    "</STATUS><STMTRS><CURDEF>EUR</CURDEF><BANKACCTFROM><BANKID>1</BANKID><ACCTID>DE-77</ACCTID>"
    "<ACCTTYPE>CHECKING</ACCTTYPE></BANKACCTFROM><BANKTRANLIST><DTSTART>20240101</DTSTART>"
    "<DTEND>20240131</DTEND>"
    "<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20240103000000.000[+10:AEST]</DTPOSTED>"
    "<TRNAMT>-7.25</TRNAMT><FITID>X1</FITID><NAME>Bäckerei</NAME><MEMO/></STMTTRN>"
    "<STMTTRN><TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>20240104235959[-8:PST]</DTPOSTED>"
    "<TRNAMT>1500</TRNAMT><FITID>X2</FITID><PAYEE><NAME>Arbeitgeber</NAME><ADDR1>1</ADDR1>"
    "<CITY>B</CITY><STATE>B</STATE><POSTALCODE>1</POSTALCODE><PHONE>1</PHONE></PAYEE>"
    "</STMTTRN></BANKTRANLIST><LEDGERBAL><BALAMT>0</BALAMT><DTASOF>20240131</DTASOF>"
    "</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";

const std::string kCreditCard =
    SgmlFile("", kSgmlHeader)
        .replace(
            std::string(SgmlFile("", kSgmlHeader)).find("<BANKMSGSRSV1>"), 31,
            "<CREDITCARDMSGSRSV1>\n<CCSTMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>"
            "<CCSTMTRS><CURDEF>USD<CCACCTFROM><ACCTID>4111</CCACCTFROM><BANKTRANLIST>"
            "<DTSTART>20240101<DTEND>20240131\n" +
                Sgml("20240110", "-45.00", "<FITID>C1\n<NAME>Book Shop\n") +
                Sgml("20240112", "20.00", "<FITID>C2\n<NAME>Payment - thank you\n") +
                "</BANKTRANLIST><LEDGERBAL><BALAMT>0<DTASOF>20240131</LEDGERBAL></CCSTMTRS>"
                "</CCSTMTTRNRS>\n</CREDITCARDMSGSRSV1>\n");

struct OfxCase {
  const char* name;
  std::string bytes;
  std::string accountId;              // of the statement taken; empty: the first with transactions
  std::vector<std::string> dates;     // YYYY-MM-DD
  std::vector<std::string> payNames;  // as the import stores them
  double total;
  std::size_t skipped = 0;
  bool creditCard = false;
};

std::string IsoDate(DateValue date) {
  const CivilDate civil = CivilOfDate(date);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", civil.year, civil.month, civil.day);
  return text;
}

std::vector<OfxCase> Cases() {
  // A file that ends in the middle of its second transaction.
  std::string cut = SgmlFile(BankStatement("1", Sgml("20240103", "-4.00", "<NAME>Whole\n")));
  cut = cut.substr(0, cut.find("</BANKTRANLIST>")) + "<STMTTRN>\n<DTPOSTED>20240104\n<TRNAMT>-12";
  return {
      {"SgmlWithoutClosingTags",
       SgmlFile(BankStatement(
           "1234", Sgml("20240105", "-12.50", "<FITID>1\n<NAME>Grocer\n<MEMO>weekly\n") +
                       Sgml("20240106120000[-5:EST]", "-100.00",
                            "<FITID>2\n<CHECKNUM>1001\n<NAME>\n<MEMO>Rent for January\n") +
                       Sgml("20240131", "2500", "<FITID>3\n<NAME>Employer &amp; Co\n"))),
       "1234",
       {"2024-01-05", "2024-01-06", "2024-01-31"},
       {"Grocer", "Rent for January", "Employer & Co"},
       2387.50},
      {"Xml", kXml, "DE-77", {"2024-01-03", "2024-01-04"}, {"Bäckerei", "Arbeitgeber"}, 1492.75},
      {"TwoStatementsTakesTheFirstWithTransactions",
       SgmlFile(BankStatement("SAVINGS", "") +
                BankStatement("9", Sgml("20240102", "-1.00", "<FITID>a\n<NAME>One\n")) +
                BankStatement("10", Sgml("20240103", "-2.00", "<FITID>b\n<NAME>Two\n"))),
       "9",
       {"2024-01-02"},
       {"One"},
       -1.00},
      {"Latin1BytesInAFileThatClaimsAscii",
       SgmlFile(BankStatement("1", Sgml("20240107", "-3.40", "<NAME>Caf\xE9 \x80uro\n")),
                std::string(kSgmlHeader).replace(std::string(kSgmlHeader).find("1252"), 4, "NONE")),
       "1",
       {"2024-01-07"},
       {"Café €uro"},
       -3.40},
      {"DecimalCommaAndThousands",
       SgmlFile(BankStatement("1", Sgml("20240108", "-12,34", "<NAME>A\n") +
                                       Sgml("20240109", "1.234,56", "<NAME>B\n") +
                                       Sgml("20240110", "1,234.56", "<NAME>C\n"))),
       "1",
       {"2024-01-08", "2024-01-09", "2024-01-10"},
       {"A", "B", "C"},
       2456.78},
      {"CreditCard",
       kCreditCard,
       "4111",
       {"2024-01-10", "2024-01-12"},
       {"Book Shop", "Payment - thank you"},
       -25.00,
       0,
       true},
      {"EmptyElementsAndUnreadableRecords",
       SgmlFile(BankStatement("1", Sgml("20240111", "-5.00", "<NAME>\n<MEMO>Only memo\n") +
                                       Sgml("20240112", "-6.00", "<NAME>\n<MEMO>\n") +
                                       Sgml("", "-7.00", "<NAME>No date\n") +
                                       Sgml("20240113", "", "<NAME>No amount\n") +
                                       Sgml("20240431", "-8.00", "<NAME>31 April\n") +
                                       Sgml("20240114", "12abc", "<NAME>Bad amount\n"))),
       "1",
       {"2024-01-11", "2024-01-12"},
       {"Only memo", "<no pay name>"},
       -11.00,
       4},
      {"LowerCaseTagsAndNumericEntities",
       SgmlFile(BankStatement("1",
                              "<stmttrn><dtposted>20240115<trnamt>-2.00"
                              "<name>Caf&#233; &#x20AC; &lt;1&gt; & more</stmttrn>\n")),
       "1",
       {"2024-01-15"},
       {"Café € <1> & more"},
       -2.00},
      {"PayeeAggregateInSgmlAndATransferAccountInsideATransaction",
       SgmlFile(BankStatement(
           "55", Sgml("20240116", "-9.00",
                      "<PAYEE><NAME>Landlord<ADDR1>1 Road<CITY>X<STATE>Y<POSTALCODE>1</PAYEE>"
                      "<BANKACCTTO><BANKID>2<ACCTID>OTHER<ACCTTYPE>SAVINGS</BANKACCTTO>\n"))),
       "55",
       {"2024-01-16"},
       {"Landlord"},
       -9.00},
      {"ALessThanSignInAText",
       SgmlFile(BankStatement("1", Sgml("20240117", "-1.50", "<NAME>Under <5 shop\n<MEMO>m\n"))),
       "1",
       {"2024-01-17"},
       {"Under <5 shop"},
       -1.50},
      {"StatementsOfOneAccountAreOne",
       SgmlFile(BankStatement("7", Sgml("20240102", "-1.00", "<NAME>One\n")) +
                BankStatement("7", Sgml("20240202", "-2.00", "<NAME>Two\n"))),
       "7",
       {"2024-01-02", "2024-02-02"},
       {"One", "Two"},
       -3.00},
      {"OfcFile",
       "<OFC>\n<ACCTSTMT>\n<ACCTFROM>\n<BANKID>1\n<ACCTID>OFC-1\n<ACCTTYPE>0\n</ACCTFROM>\n"
       "<STMTRS>\n<DTSTART>20240101\n<DTEND>20240131\n<LEDGER>0\n"
       "<STMTTRN>\n<TRNTYPE>1\n<DTPOSTED>20240120\n<TRNAMT>-30.00\n<FITID>9\n<CHKNUM>812\n"
       "<NAME>Water\n</STMTTRN>\n</STMTRS>\n</ACCTSTMT>\n</OFC>\n",
       "OFC-1",
       {"2024-01-20"},
       {"Water"},
       -30.00},
      {"FileEndingInsideATransaction", cut, "1", {"2024-01-03"}, {"Whole"}, -4.00, 1},
  };
}

class OfxFileReaderTest : public testing::TestWithParam<OfxCase> {};

TEST_P(OfxFileReaderTest, GivesTheStatementsTransactions) {
  const OfxCase& c = GetParam();
  OfxFileReader reader;
  std::optional<OfxStatements> file = reader.Read(c.bytes);
  ASSERT_TRUE(file);
  std::optional<std::size_t> found = FindStatement(*file, "");
  ASSERT_TRUE(found);
  const OfxStatement& statement = file->statements[*found];
  EXPECT_EQ(statement.accountId.substr(statement.accountId.size() - c.accountId.size()),
            c.accountId);
  EXPECT_EQ(statement.creditCard, c.creditCard);
  EXPECT_EQ(file->skipped, c.skipped);
  std::vector<std::string> dates;
  std::vector<std::string> payNames;
  Cents total = 0;
  for (const OfxRecord& record : statement.records) {
    const Transaction t = OfxTransaction(record);
    dates.push_back(IsoDate(t.date));
    payNames.push_back(t.payee);
    total += t.amount.InCents();
  }
  EXPECT_EQ(dates, c.dates);
  EXPECT_EQ(payNames, c.payNames);
  EXPECT_EQ(total, ToCents(c.total));
}

INSTANTIATE_TEST_SUITE_P(Files, OfxFileReaderTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<OfxCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(OfxFileReaderRefusesTest, WhatIsNotOfx) {
  OfxFileReader reader;
  for (const char* bytes :
       {"", "!Type:Bank\nD01/02/24\nT-1.00\nPX\n^\n", "Amount,Pay Name,Date\n1,A,01/02/24\n",
        "<OFX>\n", "OFXHEADER:100\n\n<OFX><SIGNONMSGSRSV1>"}) {
    SCOPED_TRACE(bytes);
    EXPECT_FALSE(reader.Read(bytes));
  }
}

TEST(OfxFileReaderRefusesTest, KeepsTheOtherFieldsOfTheRecord) {
  OfxFileReader reader;
  std::optional<OfxStatements> file =
      reader.Read(SgmlFile(BankStatement("77", Sgml("20240105", "-12.50",
                                                    "<FITID>ID-9\n<CHECKNUM>204\n<NAME>Pharmacy\n"
                                                    "<MEMO>Prescription\n"))));
  ASSERT_TRUE(file);
  ASSERT_EQ(file->statements.size(), 1u);
  ASSERT_EQ(file->statements[0].records.size(), 1u);
  const OfxRecord& record = file->statements[0].records[0];
  EXPECT_EQ(record.fitId, "ID-9");
  const Transaction t = OfxTransaction(record);
  EXPECT_EQ(t.item, "204");
  EXPECT_EQ(t.memo, "Prescription");
  EXPECT_EQ(t.payee, "Pharmacy");
}

TEST(OfxFileReaderLongFileTest, ReadsALongFileWholeAndInOrder) {
  std::string first;
  for (int i = 0; i < 700; ++i) {
    first +=
        Sgml("20240105", "-" + std::to_string(i) + ".01", "<FITID>a" + std::to_string(i) + "\n");
  }
  std::string second;
  for (int i = 0; i < 503; ++i) {
    second += Sgml("20240106", "1.00", "<FITID>b" + std::to_string(i) + "\n");
  }
  OfxFileReader reader;
  std::optional<OfxStatements> file =
      reader.Read(SgmlFile(BankStatement("A", first) + BankStatement("B", second)));
  ASSERT_TRUE(file);
  ASSERT_EQ(file->statements.size(), 2u);
  const std::vector<OfxRecord>& a = file->statements[0].records;
  ASSERT_EQ(a.size(), 700u);
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].fitId, "a" + std::to_string(i));
    ASSERT_EQ(ToCents(a[i].amount), -static_cast<Cents>(i) * 100 - 1);
  }
  EXPECT_EQ(file->statements[1].accountId, "B");
  EXPECT_EQ(file->statements[1].records.size(), 503u);
  EXPECT_EQ(file->statements[1].records.back().fitId, "b502");
}

}  // namespace
}  // namespace kexa
