#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "printing/check_print_job.h"
#include "printing/check_template_names.h"
#include "support/document_fixture.h"
#include "support/recording_painter.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

constexpr PrintDevice k600{600, 600, 5100, 6600, 0, 0};

class CheckPrintTest : public ::testing::Test {
 protected:
  CheckPrintTest() {
    Transaction& t = fixture.Add(kRegisterList, 9, -1234.56, "City Water");
    t.memo = "Account 4471";
    payments.push_back(t);
    payments.push_back(fixture.Add(kRegisterList, 10, -5.0, "Second"));
  }

  void Print() {
    CheckPrintJob job(layout, payments, fixture.calendar, fixture.io.ui);
    ASSERT_EQ(job.Begin(painter, k600), 1);
    job.PrintPage(painter, 1);
    job.End();
  }

  DocumentFixture fixture;
  TransactionList payments;
  CheckTemplate layout = DefaultCheckTemplate();
  RecordingPainter painter;
};

TEST_F(CheckPrintTest, PrintsTheFirstPaymentsFieldsWhereTheTemplateSays) {
  Print();
  ASSERT_EQ(painter.fontsSelected.size(), 1u);
  EXPECT_EQ(painter.fontsSelected[0].faceName, "Clarent");
  EXPECT_EQ(painter.fontsSelected[0].height, -83);  // 10 points at 600 dots per inch
  ASSERT_EQ(painter.texts.size(), 6u);
  EXPECT_EQ(painter.texts[0].text, "03/09/24");
  EXPECT_EQ(painter.texts[1].text, "City Water");
  EXPECT_EQ(painter.texts[2].text, "1,234.56");
  EXPECT_EQ(painter.texts[2].align, TextAlign::Right);
  EXPECT_EQ(painter.texts[2].box, (DeviceBox{2581, 481, 3213, 481 + 50}));
  EXPECT_EQ(painter.texts[3].text, "One Thousand Two Hundred Thirty-Four and 56/100");
  EXPECT_EQ(painter.texts[3].box, (DeviceBox{88, 681, 2744, 681 + 50}));
  std::string fill;
  for (int i = 0; i < 109; ++i) fill += "* ";  // (2656 - 470) / 20
  EXPECT_EQ(painter.texts[4].text, fill);
  EXPECT_EQ(painter.texts[4].align, TextAlign::Right);
  EXPECT_EQ(painter.texts[4].box, painter.texts[3].box);
  EXPECT_EQ(painter.texts[5].text, "Account 4471");
}

TEST_F(CheckPrintTest, TheOffsetsMoveEveryFieldAndTheBottomsDoNothing) {
  layout.offsetRight = 1440;
  layout.offsetDown = -720;
  for (TemplateBox& box : layout.fields) box.bottom = 99999;
  Print();
  EXPECT_EQ(painter.texts[2].box, (DeviceBox{2581 + 600, 481 - 300, 3213 + 600, 481 - 300 + 50}));
  EXPECT_EQ(painter.texts[0].box.left, 2281 + 600);
}

TEST_F(CheckPrintTest, WordsThatFillTheirFieldGetNoStars) {
  layout.Field(CheckField::Words).right = layout.Field(CheckField::Words).left + 1000;
  Print();
  EXPECT_THAT(painter.texts.size(), 5u);
  EXPECT_EQ(painter.texts[4].text, "Account 4471");
  EXPECT_EQ(StarFill(painter, 471, 470), "");
  EXPECT_EQ(StarFill(painter, 490, 470), "* ");
}

TEST_F(CheckPrintTest, AFontThatCannotBeMadeIsReportedAndTheCheckStillPrints) {
  painter.fontsFail = true;
  Print();
  EXPECT_THAT(fixture.io.transcript.lines, ElementsAre("message: Error creating printer font."));
  EXPECT_EQ(painter.texts.size(), 6u);
}

TEST_F(CheckPrintTest, ASelectionStartingOnADepositPrintsItsFirstPayment) {
  payments.insert(payments.begin(), fixture.Add(kRegisterList, 8, 2500.0, "Payroll"));
  Print();
  ASSERT_EQ(painter.texts.size(), 6u);
  EXPECT_EQ(painter.texts[1].text, "City Water");
  EXPECT_EQ(painter.texts[2].text, "1,234.56");
}

TEST_F(CheckPrintTest, NothingToPrintGivesNoPage) {
  const TransactionList deposits{fixture.Add(kRegisterList, 8, 2500.0, "Payroll")};
  for (const TransactionList& selected : {TransactionList{}, deposits}) {
    CheckPrintJob job(layout, selected, fixture.calendar, fixture.io.ui);
    EXPECT_EQ(job.Begin(painter, k600), 0);
    job.PrintPage(painter, 1);
    EXPECT_TRUE(painter.texts.empty());
  }
}

}  // namespace
}  // namespace kexa
