#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "support/document_fixture.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Header(const std::string& extra = "") {
  return "{\n#ver 1.1\n#StartBal 100.00\n#MinBal 0.00\n" + extra + "}\n";
}

// One record of an account file.
std::string Record(int bank, const std::string& date, const std::string& amount,
                   const std::string& payee, bool cleared = false) {
  return "ZBT " + std::to_string(bank) + "\nD" + date + "\nT" + amount + "\nC" +
         (cleared ? "X" : " ") + "\nP" + payee + "\n^\n";
}

Transaction Entry(int day, double amount, const std::string& payee = "") {
  Transaction t;
  t.date = DocumentFixture::March(day);
  t.amount = MoneyOf(amount);
  t.payee = payee;
  return t;
}

class Document : public ::testing::Test, protected DocumentFixture {
 protected:
  bool OpenText(std::string text) {
    files.files["/a.kxf"] = std::move(text);
    return doc.OnOpenDocument("/a.kxf");
  }
  // A save of the truncated document is refused with its message, and nothing is written.
  void ExpectSavingRefused() {
    files.files.erase("/b.kxf");
    EXPECT_FALSE(doc.OnSaveDocument("/b.kxf"));
    EXPECT_THAT(io.transcript.lines,
                ElementsAre("message: This document has been truncated to 34500 "
                            "transactions.\nFor your protection, saving has been disabled."));
    EXPECT_EQ(files.files.count("/b.kxf"), 0u);
  }
};

TEST_F(Document, OpensBothListsInFileOrderWithTheirBalances) {
  ASSERT_TRUE(OpenText(Header("#AccNum 77\n#inst Bank\n#comments two  words\n") +
                       Record(1, "03/02/24", "-5.00", "Bank fee") +
                       Record(0, "03/04/24", "-20.00", "Grocer", true) +
                       Record(0, "03/01/24", "50.00", "Deposit")));
  ASSERT_EQ(doc.Count(kRegisterList), 2);
  ASSERT_EQ(doc.Count(kBankList), 1);
  EXPECT_EQ(doc.At(0, kRegisterList).payee, "Grocer");
  EXPECT_EQ(doc.At(1, kRegisterList).payee, "Deposit");
  EXPECT_EQ(doc.At(0, kRegisterList).balance, 80.0_money);
  EXPECT_EQ(doc.At(1, kRegisterList).balance, 130.0_money);
  EXPECT_EQ(doc.At(0, kBankList).balance, -5.0_money);
  EXPECT_EQ(doc.Properties().accNum, "77");
  EXPECT_EQ(doc.Properties().comments, "two  words");
  EXPECT_EQ(doc.PathName(), "/a.kxf");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.RowText(kRegisterList, 0), "-20.00\tGrocer\t03/04/24\t\t\t\t\tX--\t80.00");
  EXPECT_EQ(doc.CellText(kRegisterList, 0, ColumnId::Status), "");
  EXPECT_EQ(doc.CellText(kRegisterList, 0, ColumnId::Amount), "-20.00");
}

TEST_F(Document, OpeningKeepsTheDefaultNextImportForAnInvalidDate) {
  ASSERT_TRUE(OpenText(Header("#NextImport 13/45/24\n")));
  EXPECT_EQ(doc.Properties().nextImport, kDefaultNextImport);
  ASSERT_TRUE(OpenText(Header("#NextImport 02/29/24\n")));
  EXPECT_EQ(doc.Properties().nextImport, static_cast<DateValue>(SecondsOfDate(2024, 2, 29)));
}

TEST_F(Document, OpeningFailuresShowTheFilesMessages) {
  EXPECT_FALSE(doc.OnOpenDocument("/missing.kxf"));
  EXPECT_FALSE(OpenText("not an account\n"));
  EXPECT_FALSE(OpenText("{\n#ver 2.0\n}\n"));
  EXPECT_THAT(io.transcript.lines,
              ElementsAre("message: Unable to open file.",
                          "message: The specified file is not a valid Kexa file.",
                          "message: This version of Kexa cannot open the specified file.\nThe "
                          "file was created with a newer version of Kexa."));
}

TEST_F(Document, AFullRegisterIsTruncatedOnOpeningAndNotSaved) {
  std::string text = Header();
  for (int i = 0; i < kListCapacity + 1; ++i) text += Record(0, "03/01/24", "-1.00", "x");
  for (int i = 0; i < kListCapacity + 2; ++i) text += Record(1, "03/01/24", "-1.00", "y");
  ASSERT_TRUE(OpenText(text));
  EXPECT_EQ(doc.Count(kRegisterList), kListCapacity);
  EXPECT_EQ(doc.Count(kBankList), kListCapacity);
  EXPECT_FALSE(doc.HasRoom(kRegisterList));
  EXPECT_FALSE(doc.CanSave());
  EXPECT_THAT(io.transcript.lines, IsEmpty());
  ExpectSavingRefused();
}

// Saving what was left would lose the dropped transactions from the file.
TEST_F(Document, ABankListBeyondCapacityIsDroppedAndNotSaved) {
  std::string text = Header();
  for (int i = 0; i < kListCapacity + 1; ++i) text += Record(1, "03/01/24", "-1.00", "y");
  ASSERT_TRUE(OpenText(text));
  EXPECT_EQ(doc.Count(kBankList), kListCapacity);
  EXPECT_TRUE(doc.HasRoom(kRegisterList));
  EXPECT_FALSE(doc.CanSave());
  ExpectSavingRefused();
}

TEST_F(Document, SavingWritesTheSplitsFoldedAndLeavesTheDocumentExpanded) {
  Transaction split = Entry(3, -100, "Store");
  split.category = "Shopping";
  split.AddSplitItem(SplitItem{"", -60_money, "Food", ""});
  split.AddSplitItem(SplitItem{"", -40_money, "Household", ""});
  // As expanding leaves them: line 0 keeps the list, line 1 is a copy without one.
  Transaction line0 = split;
  line0.amount = -60_money;
  line0.category = "Food";
  line0.SetSplitIndex(0);
  Transaction line1 = line0;
  line1.RemoveSplits(false);
  line1.amount = -40_money;
  line1.category = "Household";
  line1.SetSplitIndex(1);
  doc.List(kRegisterList) = {line0, line1};
  doc.List(kBankList).push_back(Entry(4, -2, "Fee"));
  doc.List(kBankList).back().bank = 1;
  doc.SetSplitsExpanded(true);
  doc.SetModifiedFlag();

  ASSERT_TRUE(doc.OnSaveDocument("/saved.kxf"));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.Count(kRegisterList), 2);
  EXPECT_TRUE(doc.SplitsExpanded());

  CKXDoc reopened{DocumentContext{calendar, files, io.ui, io.services, settings}};
  ASSERT_TRUE(reopened.OnOpenDocument("/saved.kxf"));
  ASSERT_EQ(reopened.Count(kRegisterList), 1);
  EXPECT_EQ(reopened.At(0, kRegisterList).amount, -100.0_money);
  EXPECT_EQ(reopened.At(0, kRegisterList).category, "Shopping");
  EXPECT_EQ(reopened.At(0, kRegisterList).StatusText(), "--S");
  EXPECT_EQ(reopened.Count(kBankList), 1);
  EXPECT_EQ(files.files["/saved.kxf"].substr(0, 8), "{\r\n#ver ");
}

TEST_F(Document, ASaveOverAChangeMadeByAnotherProgramAsksFirst) {
  ASSERT_TRUE(OpenText(Header() + Record(0, "03/01/24", "-5.00", "Grocer")));
  doc.SetModifiedFlag();
  ASSERT_TRUE(doc.OnSaveDocument("/a.kxf"));  // its own save is no change from outside
  const std::string added = files.files["/a.kxf"] + Record(0, "03/02/24", "-7.00", "Added");
  files.files["/a.kxf"] = added;
  const std::string question =
      "question: Another program has changed this account's file since Kexa read it:\n"
      "/a.kxf\nSave anyway and replace those changes?";

  doc.SetModifiedFlag();
  io.ui.answers = {MessageAnswer::No};
  EXPECT_FALSE(doc.OnSaveDocument("/a.kxf"));
  EXPECT_EQ(files.files["/a.kxf"], added);
  EXPECT_TRUE(doc.IsModified());
  io.ui.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(doc.OnSaveDocument("/a.kxf"));
  EXPECT_NE(files.files["/a.kxf"], added);
  EXPECT_THAT(io.transcript.lines, ElementsAre(question, question));
  EXPECT_TRUE(io.ui.messageBoxes.back().noByDefault);

  // Read again, the file is the document's own once more.
  files.files["/a.kxf"] = added;
  ASSERT_TRUE(doc.Reload());
  EXPECT_TRUE(doc.OnSaveDocument("/a.kxf"));
  EXPECT_EQ(io.transcript.lines.size(), 2u);
}

TEST_F(Document, AnOpenAccountKeepsOtherWritersOffItsFileUntilItIsClosedOrSavedElsewhere) {
  files.files["/a.kxf"] = Header();
  doc.KeepWriterLock();
  ASSERT_TRUE(doc.OnOpenDocument("/a.kxf"));
  CKXDoc other{DocumentContext{calendar, files, io.ui, io.services, settings}};
  other.KeepWriterLock();
  EXPECT_FALSE(other.OnOpenDocument("/a.kxf"));
  EXPECT_FALSE(other.OnSaveDocument("/a.kxf"));
  EXPECT_THAT(io.transcript.lines, ElementsAre("message: The account is open in another program.",
                                               "message: The account is open in another program."));
  EXPECT_EQ(files.files["/a.kxf"], Header());

  ASSERT_TRUE(doc.OnSaveDocument("/b.kxf"));
  EXPECT_EQ(files.locked, std::set<std::string>{"/b.kxf"});
  EXPECT_TRUE(other.OnOpenDocument("/a.kxf"));
  EXPECT_FALSE(other.LockFile("/b.kxf"));
  doc.OnCloseDocument();
  EXPECT_TRUE(other.LockFile("/b.kxf"));
  EXPECT_EQ(files.locked, std::set<std::string>{"/b.kxf"});
}

TEST_F(Document, AFailedSaveKeepsTheModifiedFlag) {
  files.refused.insert("/locked.kxf");
  doc.SetModifiedFlag();
  EXPECT_FALSE(doc.OnSaveDocument("/locked.kxf"));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_THAT(io.transcript.lines,
              ElementsAre("message: Unable to save file.\n/locked.kxf: Permission denied"));
}

TEST_F(Document, ARestrictedRegisterCountsFromZeroButItsTotalsDoNot) {
  ASSERT_TRUE(OpenText(Header() + Record(0, "03/01/24", "-10.00", "a", true) +
                       Record(0, "03/02/24", "-20.00", "b") +
                       Record(0, "03/03/24", "-30.00", "c", true)));
  doc.At(1, kRegisterList).shown = 0;
  doc.UpdateRestricted();
  ASSERT_TRUE(doc.IsRestricted());
  doc.RecomputeBalances(kRegisterList);
  EXPECT_EQ(doc.At(0, kRegisterList).balance, -10.0_money);
  EXPECT_EQ(doc.At(1, kRegisterList).balance, 70.0_money);  // hidden: as it was
  EXPECT_EQ(doc.At(2, kRegisterList).balance, -40.0_money);
  const RegisterBalances balances = doc.ClearedAndTotal();
  EXPECT_EQ(balances.cleared, 60.0_money);
  EXPECT_EQ(balances.total, 40.0_money);
}

TEST_F(Document, InsertKeepsDateOrderByTheSetting) {
  doc.List(kRegisterList) = {Entry(3, -1, "debit one"), Entry(3, -2, "debit two"),
                             Entry(5, -3, "later")};
  settings.creditsBeforeDebits = 1;
  EXPECT_EQ(doc.Insert(kRegisterList, Entry(3, 20, "credit first")), 0);
  settings.creditsBeforeDebits = 0;
  EXPECT_EQ(doc.Insert(kRegisterList, Entry(3, 10, "credit after")), 3);
  EXPECT_EQ(doc.Insert(kRegisterList, Entry(1, -1, "first")), 0);
  EXPECT_EQ(doc.Insert(kRegisterList, Entry(9, -1, "last")), 6);
  EXPECT_EQ(doc.At(4, kRegisterList).payee, "credit after");
  EXPECT_EQ(doc.Insert(kBankList, Entry(9, -1, "bank")), 0);
}

TEST_F(Document, ATransactionWhoseDateChangedMovesToItsNewPlace) {
  doc.List(kRegisterList) = {Entry(1, -1, "a"), Entry(2, -2, "b"), Entry(3, -3, "c")};
  doc.At(0, kRegisterList).date = March(5);
  EXPECT_EQ(doc.TransactionChanged(0, true, false), 2);
  EXPECT_EQ(doc.At(2, kRegisterList).payee, "a");
  EXPECT_EQ(doc.At(2, kRegisterList).balance, -6.0_money);
  EXPECT_THAT(view.updates, ElementsAre("13", "7 (0, 0..0)", "3 (0, 2)", "5 (0, 0)", "12"));

  view.updates.clear();
  doc.At(1, kRegisterList).amount = -7_money;
  EXPECT_EQ(doc.TransactionChanged(1, false, true), 1);
  EXPECT_EQ(doc.At(2, kRegisterList).balance, -10.0_money);
  EXPECT_THAT(view.updates, ElementsAre("4 (0, 1)", "5 (0, 0)"));
}

TEST_F(Document, AListOfOneChangesInPlaceWhenItsDateChanges) {
  doc.List(kRegisterList) = {Entry(1, -1, "a")};
  EXPECT_EQ(doc.TransactionChanged(0, true, false), 0);
  EXPECT_THAT(view.updates, ElementsAre("4 (0, 0)", "12"));
}

TEST_F(Document, PropertiesStoreWhatChangedAndMarkTheDocument) {
  AccountProperties edited = doc.Properties();
  edited.nextImport = March(1);
  io.ui.propertiesAnswers.push_back(edited);
  doc.OnCommand(CommandId::Properties);
  EXPECT_EQ(doc.Properties().nextImport, March(1));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_THAT(view.updates, ElementsAre("5 (0, 0)"));
}

TEST_F(Document, ANewStartingBalanceRecomputesTheRegister) {
  doc.List(kRegisterList) = {Entry(1, -1, "a")};
  AccountProperties edited = doc.Properties();
  edited.startBal = 50.25_money;
  edited.inst = "Credit Union";
  io.ui.propertiesAnswers.push_back(edited);
  doc.EditProperties();
  EXPECT_EQ(doc.At(0, kRegisterList).balance, 49.25_money);
  EXPECT_EQ(doc.Properties().inst, "Credit Union");
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(Document, PropertiesCancelledOrUnchangedChangeNothing) {
  io.ui.propertiesAnswers.push_back(std::nullopt);
  io.ui.propertiesAnswers.push_back(doc.Properties());
  doc.EditProperties();
  doc.EditProperties();
  EXPECT_FALSE(doc.IsModified());
  EXPECT_THAT(view.updates, IsEmpty());
  doc.SetView(nullptr);
  doc.EditProperties();  // no view: no dialog
  EXPECT_EQ(io.ui.propertiesShown.size(), 2u);
}

TEST_F(Document, PostingOnOpenRunsAfterReadingAndBeforeTheBalances) {
  std::vector<std::string> seen;
  doc.postDueOnOpen = [&seen](CKXDoc& opened) {
    seen.push_back(opened.At(0, kRegisterList).payee);
    opened.List(kRegisterList).push_back(Entry(12, -5, "posted"));
    opened.SetModifiedFlag();
  };
  ASSERT_TRUE(OpenText(Header() + Record(0, "03/01/24", "-10.00", "rent")));
  EXPECT_THAT(seen, ElementsAre("rent"));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.At(1, kRegisterList).balance, 85.0_money);
}

TEST_F(Document, ReloadReadsTheFileAgainAndRebuildsTheView) {
  EXPECT_TRUE(doc.Reload());  // no path: nothing to do
  EXPECT_THAT(view.updates, IsEmpty());
  ASSERT_TRUE(OpenText(Header() + Record(0, "03/01/24", "-10.00", "rent")));
  doc.List(kRegisterList).clear();
  doc.SetRestricted(true);
  ASSERT_TRUE(doc.Reload());
  EXPECT_EQ(doc.Count(kRegisterList), 1);
  EXPECT_FALSE(doc.IsRestricted());
  EXPECT_THAT(view.updates, ElementsAre("0"));
}

TEST_F(Document, AReloadThatFailsKeepsTheDocument) {
  ASSERT_TRUE(OpenText(Header("#inst Bank\n") + Record(0, "03/01/24", "-10.00", "rent") +
                       Record(1, "03/02/24", "-5.00", "fee")));
  doc.SetRestricted(true);
  for (const std::string& text : {std::string("{\n#ver 2.0\n}\n"), std::string("garbage")}) {
    files.files["/a.kxf"] = text;
    EXPECT_FALSE(doc.Reload());
    EXPECT_EQ(doc.Count(kRegisterList), 1);
    EXPECT_EQ(doc.Count(kBankList), 1);
    EXPECT_EQ(doc.At(0, kRegisterList).balance, 90.0_money);
    EXPECT_EQ(doc.Properties().inst, "Bank");
    EXPECT_TRUE(doc.IsRestricted());
  }
  EXPECT_THAT(view.updates, IsEmpty());
}

TEST_F(Document, CopySelectedTakesTheSelectionOrTheWholeGrid) {
  doc.List(kRegisterList) = {Entry(1, -1, "a"), Entry(2, -2, "b"), Entry(3, -3, "c")};
  view.rowCount = 3;
  view.selectionFirst = 1;
  view.selectionLast = 2;
  TransactionList out;
  doc.CopySelected(out, 0);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].payee, "b");
  view.selectionLast = 1;
  out.clear();
  doc.CopySelected(out, 1);
  EXPECT_EQ(out.size(), 1u);
  out.clear();
  doc.CopySelected(out, 2);
  EXPECT_EQ(out.size(), 3u);
  view.selectionFirst = view.selectionLast = -1;
  out.clear();
  doc.CopySelected(out, 0);
  EXPECT_THAT(out, IsEmpty());
}

TEST_F(Document, ClosingClearsTheStatusMessage) {
  io.services.ShowStatus("Match");
  doc.OnCloseDocument();
  EXPECT_EQ(io.services.LastStatusText(), "");
}

}  // namespace
}  // namespace kexa
