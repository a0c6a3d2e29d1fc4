#include "printing/embosser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/command_id.h"
#include "printing/raw_printer.h"
#include "support/register_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Printers "Braille" (the default) and "Office"; each job is kept, or refused with the
// reason given.
class RecordingPrinter final : public RawPrinter {
 public:
  struct Job {
    std::string printer;
    std::string name;
    std::string bytes;
  };
  std::vector<Job> jobs;
  std::optional<std::string> refusal;

  std::vector<std::string> PrinterNames() override { return {"Braille", "Office"}; }
  std::optional<std::string> SendRaw(const std::string& printer, const std::string& name,
                                     std::string_view bytes) override {
    if (refusal) return refusal;
    jobs.push_back({printer, name, std::string(bytes)});
    return std::nullopt;
  }
};

EmbosserChoice ToPrinter(std::string printer) {
  EmbosserChoice choice;
  choice.printer = std::move(printer);
  return choice;
}

EmbosserChoice ToFile(std::string path) {
  EmbosserChoice choice;
  choice.toFile = true;
  choice.fileName = std::move(path);
  return choice;
}

// checking.kxf in its view with Emboss Register wired in; the braille of a text is the
// text in capitals between brackets.
class EmbosserTest : public testing::Test {
 protected:
  EmbosserTest() {
    session.view.SetEmbosser(&embosser);
    session.Open("checking.kxf");
    session.Take();
  }

  static std::string Brackets(std::string_view text) {
    std::string braille = "[";
    for (char c : text) braille += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return braille + "]";
  }
  std::string Expected(const TransactionList& list) {
    return EmbosserText(list, EmbosserGeometry(session.settings), session.calendar, Brackets);
  }
  void Emboss() { session.Press(Key::Ctrl(KeyCode::M)); }
  ScriptedUi& Ui() { return session.io.ui; }

  RegisterSession session;
  RecordingPrinter printer;
  Embosser embosser{EmbosserParts{session.io.ui, session.io.services, session.files, &printer,
                                  session.calendar, session.settings, Brackets}};
};

TEST_F(EmbosserTest, SendsTheWholeGridToTheChosenPrinterAsOneRawJob) {
  Ui().embosserAnswers.push_back(ToPrinter("Office"));
  Emboss();
  ASSERT_EQ(Ui().embosserShown.size(), 1u);
  EXPECT_THAT(Ui().embosserShown[0].printers, ElementsAre("Braille", "Office"));
  EXPECT_EQ(Ui().embosserShown[0].printer, "Braille");
  EXPECT_FALSE(Ui().embosserShown[0].toFile);
  EXPECT_EQ(Ui().embosserShown[0].fileName, "/accounts/checking.brf");
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0].printer, "Office");
  EXPECT_EQ(printer.jobs[0].name, "checking");
  EXPECT_EQ(printer.jobs[0].bytes, Expected(session.doc.List(kRegisterList)));
  EXPECT_THAT(printer.jobs[0].bytes, testing::HasSubstr("[CORNER GROCER]\r\n"));
  EXPECT_THAT(session.Take(),
              ElementsAre("dialog: Emboss", "status: Register sent to the embosser."));
  EXPECT_EQ(Ui().waitCursorsShown, 1);  // while the text is built and sent
  EXPECT_EQ(Ui().waitDepth, 0);
}

TEST_F(EmbosserTest, SeveralSelectedRowsAreAllThatIsEmbossed) {
  session.Press(Key::Ctrl(KeyCode::Home));
  session.Press(Key::Shift(KeyCode::Down));
  Ui().embosserAnswers.push_back(ToFile("/out/two.brf"));
  Emboss();
  const TransactionList& all = session.doc.List(kRegisterList);
  EXPECT_EQ(session.files.files["/out/two.brf"], Expected({all[0], all[1]}));
  EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(EmbosserTest, AFailureIsReportedWithTheSystemsReasonAndNothingIsSaidToBeSent) {
  printer.refusal = "The printer is not responding.";
  Ui().embosserAnswers.push_back(ToPrinter("Braille"));
  session.files.refused.insert("/out/locked.brf");
  Ui().embosserAnswers.push_back(ToFile("/out/locked.brf"));
  Emboss();
  Emboss();
  EXPECT_THAT(session.Take(),
              ElementsAre("dialog: Emboss",
                          "message: Unable to send the register to the embosser.\n"
                          "The printer is not responding.",
                          "dialog: Emboss",
                          "message: Unable to send the register to the embosser.\n"
                          "The file /out/locked.brf could not be written: Permission denied."));
  EXPECT_EQ(session.files.files.count("/out/locked.brf"), 0u);
}

TEST_F(EmbosserTest, CancellingTheDialogSendsNothing) {
  Ui().embosserAnswers.push_back(std::nullopt);
  Emboss();
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_THAT(session.Take(), ElementsAre("dialog: Emboss"));
  EXPECT_EQ(session.view.CurrentPrintMode(), PrintMode::Emboss);
}

TEST_F(EmbosserTest, TheFileProposedIsNamedAfterTheAccount) {
  const std::pair<std::string, std::string> cases[] = {
      {"/home/ann.b/home", "/home/ann.b/home.brf"},
      {"/home/ann/.hidden", "/home/ann/.hidden.brf"},
      {"", "checking.brf"}};
  for (const auto& [path, proposed] : cases) {
    session.doc.SetPathName(path);
    Ui().embosserAnswers.push_back(std::nullopt);
    Emboss();
    EXPECT_EQ(Ui().embosserShown.back().fileName, proposed) << path;
  }
}

TEST_F(EmbosserTest, WithoutPrintersOnlyAFileIsOffered) {
  Embosser filesOnly{EmbosserParts{Ui(), session.io.services, session.files, nullptr,
                                   session.calendar, session.settings, Brackets}};
  Ui().embosserAnswers.push_back(ToFile("/out/all.brf"));
  EXPECT_TRUE(
      filesOnly.Emboss("checking.kxf", session.doc.List(kRegisterList), "/out/checking.brf"));
  ASSERT_EQ(Ui().embosserShown.size(), 1u);
  EXPECT_THAT(Ui().embosserShown[0].printers, IsEmpty());
  EXPECT_TRUE(Ui().embosserShown[0].toFile);
  EXPECT_EQ(Ui().embosserShown[0].fileName, "/out/checking.brf");
  EXPECT_EQ(session.files.files["/out/all.brf"], Expected(session.doc.List(kRegisterList)));
}

TEST(EmbossEnabling, NeedsATransactionRowInTheActiveGrid) {
  RegisterSession empty;
  empty.OpenText("empty.kxf", "{\r\n#ver 1.1\r\n}\r\n");
  EXPECT_FALSE(empty.view.IsEnabled(CommandId::EmbossRegister));
  RegisterSession full;
  full.Open("checking.kxf");
  EXPECT_TRUE(full.view.IsEnabled(CommandId::EmbossRegister));
}

}  // namespace
}  // namespace kexa
