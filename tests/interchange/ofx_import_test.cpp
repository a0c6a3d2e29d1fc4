#include "interchange/ofx_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "interchange/import_document.h"
#include "interchange/interchange_commands.h"
#include "interchange/interchange_texts.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the statements it was set up with for the bytes "OFX", none for others.
class StatementsReader final : public OfxReader {
 public:
  std::optional<OfxStatements> Read(std::string_view bytes) override {
    if (bytes != "OFX") return std::nullopt;
    return file;
  }
  OfxStatements file;
};

OfxRecord Posted(int day, double amount, std::string name, std::string fitId) {
  return OfxRecord{Day(2024, 3, day), amount, std::move(name), "", "", std::move(fitId)};
}

class OfxImportTest : public ImportDocument {
 protected:
  void SetUp() override {
    Open(Account("03/01/24", Record(0, "03/02/24", "-40.00", "Grocer")));
    files.files["/in.ofx"] = "OFX";
    reader.file.statements = {
        OfxStatement{"SAVINGS", false, {}},
        OfxStatement{"CHK-1",
                     false,
                     {Posted(2, -40, "Grocer", "G1"), Posted(3, -4.5, "Cafe", "C1"),
                      Posted(3, -4.5, "Cafe", "C2"), Posted(4, 900, "Payroll", "P1")}},
        OfxStatement{"CARD-9", true, {Posted(5, -25, "Books", "B1")}}};
  }

  void Import(const std::string& accountId = "", ListKind target = kRegisterList) {
    io.ui.openChoices.push_back({"/in.ofx"});
    OfxImportParts parts{&reader, "/ofx-ids.txt", accountId, true};
    ImportOfx(doc, target, payNames, parts);
  }

  StatementsReader reader;
};

TEST_F(OfxImportTest, TakesTheNamedStatementAndSkipsWhatTheListHolds) {
  Import("CHK-1");
  EXPECT_THAT(Payees(kRegisterList), ElementsAre("Grocer", "Cafe", "Cafe", "Payroll"));
  EXPECT_THAT(Messages(), ElementsAre("1 transaction already in the list was skipped."));
  EXPECT_EQ(io.ui.messageBoxes.back().icon, MessageIcon::Information);
  EXPECT_EQ(doc.Properties().nextImport, Day(2024, 3, 5));
  EXPECT_EQ(files.files["/ofx-ids.txt"],
            "/a.kxf\t0\tCHK-1\tG1\n/a.kxf\t0\tCHK-1\tC1\n/a.kxf\t0\tCHK-1\tC2\n"
            "/a.kxf\t0\tCHK-1\tP1\n");
  const FileDialogRequest& dialog = io.ui.fileDialogs.at(0);
  EXPECT_EQ(dialog.title, "Import OFX File");
  EXPECT_EQ(dialog.filters.at(0).pattern, "*.ofx *.qfx *.ofc");
}

TEST_F(OfxImportTest, SkipsTheFitIdsAnEarlierImportTookAndCountsThem) {
  Import("CHK-1");
  // The same statement again, with the next import date put back.
  AccountProperties properties = doc.Properties();
  properties.nextImport = Day(2024, 3, 1);
  doc.SetNextImport(properties.nextImport);
  reader.file.statements[1].records.push_back(Posted(6, -9.99, "Stream Co", "S1"));
  io.ui.messageBoxes.clear();
  Import("CHK-1");
  EXPECT_THAT(Payees(kRegisterList), ElementsAre("Grocer", "Cafe", "Cafe", "Payroll", "Stream Co"));
  EXPECT_THAT(Messages(), ElementsAre("4 transactions already in the list were skipped."));

  // Nothing new at all: the import's own message with the count.
  doc.SetNextImport(Day(2024, 3, 1));
  io.ui.messageBoxes.clear();
  Import("CHK-1");
  EXPECT_THAT(Messages(), ElementsAre(std::string(kNothingImported) +
                                      "\n\n5 transactions already in the list were skipped."));
  EXPECT_EQ(doc.Count(kRegisterList), 5);
}

TEST_F(OfxImportTest, AsksForTheStatementWhenSeveralHaveTransactions) {
  io.ui.selectAccountAnswers.push_back(2);
  Import();
  ASSERT_EQ(io.ui.selectAccountDialogs.size(), 1u);
  EXPECT_THAT(io.ui.selectAccountDialogs[0].accounts,
              ElementsAre("SAVINGS, bank, 0 transactions", "CHK-1, bank, 4 transactions",
                          "CARD-9, credit card, 1 transaction"));
  EXPECT_THAT(Payees(kRegisterList), ElementsAre("Grocer", "Books"));
}

TEST_F(OfxImportTest, SaysWhatIsWrong) {
  Import("NONE");
  EXPECT_THAT(Messages(), ElementsAre(std::string(kNoSuchStatement)));
  files.files["/in.ofx"] = "!Type:Bank";
  Import("CHK-1");
  EXPECT_EQ(Messages().back(), kInvalidOfxFile);
  EXPECT_THAT(Payees(kRegisterList), ElementsAre("Grocer"));
  EXPECT_FALSE(doc.IsModified());

  io.ui.openChoices.push_back({"/in.ofx"});
  OnInterchangeCommand(doc, CommandId::ImportRegisterOfx, payNames);
  EXPECT_EQ(Messages().back(), kOfxNotAvailable);
}

TEST(OfxTransactionTest, TakesThePayNameFromNameThenMemo) {
  OfxRecord record{Day(2024, 3, 1), -5, "", "Card purchase at the corner shop", "1042", "F"};
  Transaction t = OfxTransaction(record);
  EXPECT_EQ(t.payee, "Card purchase at the corner shop");
  EXPECT_EQ(t.memo, "Card purchase at the corner shop");
  EXPECT_EQ(t.item, "1042");
  record.name = std::string(70, 'N');
  EXPECT_EQ(OfxTransaction(record).payee, std::string(63, 'N'));
  record.name.clear();
  record.memo.clear();
  EXPECT_EQ(OfxTransaction(record).payee, "<no pay name>");
}

}  // namespace
}  // namespace kexa
