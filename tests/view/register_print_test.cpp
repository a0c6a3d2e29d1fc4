#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/register_print_job.h"
#include "printing/register_print_layout.h"
#include "support/document_fixture.h"
#include "support/recording_painter.h"
#include "values/date_format.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

// Letter paper at 300 dots per inch with a quarter inch that the printer cannot reach.
constexpr PrintDevice kLetter300{300, 300, 2550, 3300, 75, 75};

TEST(RegisterPageLayoutTest, FollowsTheDeviceAndTheFont) {
  const RegisterPageLayout layout = LayOutRegisterPages(kLetter300, 50, 9, 100);
  EXPECT_EQ(layout.verticalLineWidth, 4);
  EXPECT_EQ(layout.horizontalLineWidth, 4);
  EXPECT_EQ(layout.rowHeight, 62);
  EXPECT_EQ(layout.rowsPerPage, 48);  // 3000 / 62, half an inch free at top and bottom
  EXPECT_EQ(layout.dataRowsPerPage, 47);
  EXPECT_EQ(layout.pages, 3);
  EXPECT_EQ(layout.leftMargin, 75);  // half an inch from the paper's edge
  EXPECT_EQ(layout.topMargin, 75);
  EXPECT_EQ(layout.columnWidth, 250);
  EXPECT_EQ(layout.tableWidth, 2250);
  EXPECT_EQ(layout.cellGap, 23);  // 300 / 16 rounded, and the line
}

TEST(RegisterPageLayoutTest, CountsPagesWithoutAnEmptyLastOne) {
  struct Case {
    int transactions;
    int pages;
  };
  for (const Case c :
       {Case{0, 0}, Case{1, 1}, Case{47, 1}, Case{48, 2}, Case{94, 2}, Case{95, 3}}) {
    EXPECT_EQ(LayOutRegisterPages(kLetter300, 50, 9, c.transactions).pages, c.pages)
        << c.transactions << " transactions";
  }
}

TEST(RegisterPageLayoutTest, KeepsAtLeastOneRowAndPixelOnATinyDevice) {
  const PrintDevice tiny{10, 10, 12, 15, 20, 20};
  const RegisterPageLayout layout = LayOutRegisterPages(tiny, 40, 9, 3);
  EXPECT_EQ(layout.verticalLineWidth, 1);
  EXPECT_EQ(layout.rowsPerPage, 1);
  EXPECT_EQ(layout.dataRowsPerPage, 1);
  EXPECT_EQ(layout.pages, 3);
  EXPECT_EQ(layout.leftMargin, 0);
  EXPECT_EQ(layout.columnWidth, 1);
}

TEST(RegisterPageLayoutTest, ScalesTheRegisterFontToThePrinter) {
  RegisterFont font;
  font.height = -13;
  EXPECT_EQ(PrinterFont(font, 300, 96).height, -40);  // -40.6 truncated toward zero
  EXPECT_EQ(PrinterFont(font, 300, 96).faceName, font.faceName);
  EXPECT_EQ(PrintAlignment(ColumnId::Amount), TextAlign::Right);
  EXPECT_EQ(PrintAlignment(ColumnId::Status), TextAlign::Center);
  EXPECT_EQ(PrintAlignment(ColumnId::Memo), TextAlign::Left);
}

class RegisterPrintJobTest : public ::testing::Test {
 protected:
  RegisterPrintRequest Request(int count) {
    RegisterPrintRequest request;
    for (int i = 0; i < count; ++i) {
      request.transactions.push_back(
          fixture.Add(kRegisterList, 1 + i % 28, -10.0 - i, "Payee " + std::to_string(i)));
    }
    request.columns = {ColumnId::Date, ColumnId::PayName, ColumnId::Amount};
    request.font.height = -13;
    return request;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& text : painter.texts) texts.push_back(text.text);
    return texts;
  }

  DocumentFixture fixture;
  RecordingPainter painter;
};

TEST_F(RegisterPrintJobTest, DrawsABoldHeaderThenRowsWithRulesAndColumnLines) {
  RegisterPrintJob job(Request(2), fixture.calendar, fixture.io.ui);
  ASSERT_EQ(job.Begin(painter, kLetter300), 1);
  job.PrintPage(painter, 1);

  EXPECT_THAT(Texts(), ElementsAre("Date", "Pay Name", "Amount", "03/01/24", "Payee 0", "-10.00",
                                   "03/02/24", "Payee 1", "-11.00"));
  // Date and Pay Name are eight characters at their widest, Amount six; the room left
  // is shared evenly.
  const std::vector<int>& lefts = job.Layout().columnLefts;
  ASSERT_EQ(lefts.size(), 4u);
  const int share = (2250 - (8 + 8 + 6) * painter.charWidth - 3 * 23) / 3;
  EXPECT_EQ(lefts[1], 8 * painter.charWidth + 23 + share);
  EXPECT_EQ(lefts[2] - lefts[1], lefts[1]);
  EXPECT_EQ(lefts[3] - lefts[2], lefts[1] - 2 * painter.charWidth);
  const auto& header = painter.texts[1];
  EXPECT_EQ(header.weight, 700);
  EXPECT_EQ(header.box, (DeviceBox{75 + lefts[1], 75, 75 + lefts[2] - 23, 75 + 62}));
  const auto& amount = painter.texts[5];
  EXPECT_EQ(amount.weight, 400);
  EXPECT_EQ(amount.align, TextAlign::Right);
  EXPECT_EQ(amount.box, (DeviceBox{75 + lefts[2], 137, 75 + lefts[3] - 23, 137 + 50}));
  EXPECT_EQ(painter.texts[3].align, TextAlign::Center);

  ASSERT_EQ(painter.lines.size(), 4u);  // a rule under each row, two lines between columns
  const auto& rule = painter.lines[1];
  EXPECT_EQ(rule.y1, 137 + 62 + 62 - 8);
  EXPECT_EQ(rule.x1, 75);
  EXPECT_EQ(rule.x2, 75 + 2250);
  const auto& between = painter.lines[2];
  EXPECT_EQ(between.x1, 75 + lefts[1] - 2 - 11);
  EXPECT_EQ(between.y1, 137);
  EXPECT_EQ(between.y2, 137 + 2 * 62 - 8);
  EXPECT_EQ(between.penWidth, 4);
}

// A long pay name takes the room it needs; texts wider than the page share it by their
// widths and the table stays within the page.
TEST_F(RegisterPrintJobTest, ColumnsAreSizedToTheirTextsWithinThePage) {
  RegisterPrintRequest request = Request(1);
  request.transactions.push_back(fixture.Add(kRegisterList, 2, -5.0, std::string(40, 'W')));
  RegisterPrintJob job(request, fixture.calendar, fixture.io.ui);
  ASSERT_EQ(job.Begin(painter, kLetter300), 1);
  const std::vector<int>& fitted = job.Layout().columnLefts;
  EXPECT_GT(fitted[2] - fitted[1], 40 * painter.charWidth);
  EXPECT_LE(fitted.back(), job.Layout().tableWidth);

  request.transactions.push_back(fixture.Add(kRegisterList, 3, -5.0, std::string(400, 'W')));
  RegisterPrintJob wide(request, fixture.calendar, fixture.io.ui);
  ASSERT_EQ(wide.Begin(painter, kLetter300), 1);
  const std::vector<int>& shared = wide.Layout().columnLefts;
  EXPECT_LE(shared.back(), wide.Layout().tableWidth);
  EXPECT_GT(shared[1], 0);
  EXPECT_GT(shared[2] - shared[1], 10 * (shared[3] - shared[2]));
}

TEST_F(RegisterPrintJobTest, APageTitleNamesTheAccountTheViewAndTheDateAboveTheHeader) {
  RegisterPrintRequest request = Request(1);
  request.pageTitle = RegisterPageTitle("checking", true, "03/20/24");
  RegisterPrintJob job(request, fixture.calendar, fixture.io.ui);
  ASSERT_EQ(job.Begin(painter, kLetter300), 1);
  job.PrintPage(painter, 1);
  EXPECT_THAT(Texts(), ElementsAre("checking - Restricted view - 03/20/24", "Date", "Pay Name",
                                   "Amount", "03/01/24", "Payee 0", "-10.00"));
  EXPECT_EQ(painter.texts[1].box.top, painter.texts[0].box.bottom);
  EXPECT_EQ(job.Layout().headerRows, 2);
}

TEST_F(RegisterPrintJobTest, EachPageStartsWithTheHeaderAndTakesItsShareOfRows) {
  RegisterPrintJob job(Request(50), fixture.calendar, fixture.io.ui);
  ASSERT_EQ(job.Begin(painter, kLetter300), 2);
  job.PrintPage(painter, 2);
  EXPECT_THAT(Texts(),
              ElementsAre("Date", "Pay Name", "Amount", "03/20/24", "Payee 47", "-57.00",
                          "03/21/24", "Payee 48", "-58.00", "03/22/24", "Payee 49", "-59.00"));
  job.End();
}

TEST_F(RegisterPrintJobTest, AFontThatCannotBeMadeIsReportedAndThePagesStillPrint) {
  painter.fontsFail = true;
  RegisterPrintJob job(Request(1), fixture.calendar, fixture.io.ui);
  ASSERT_EQ(job.Begin(painter, kLetter300), 1);
  job.PrintPage(painter, 1);
  EXPECT_THAT(fixture.io.transcript.lines, ElementsAre("message: Error creating printer font."));
  EXPECT_EQ(painter.texts.size(), 6u);
}

}  // namespace
}  // namespace kexa
