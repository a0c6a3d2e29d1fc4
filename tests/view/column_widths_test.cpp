#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "contracts/command_id.h"
#include "support/fixed_font_metrics.h"
#include "support/register_session.h"
#include "view/column_widths.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// With 7 pixels a character, 15 twips a pixel: text widths plus 8 pixels.
TEST(DefaultColumnWidths, FitATypicalTextOfEachColumn) {
  FixedFontMetrics metrics;
  EXPECT_THAT(DefaultColumnWidths(metrics, RegisterFont{}),
              ElementsAre(1170, 2745, 960, 1695, 2745, 2220, 2220, 750, 1170));
}

TEST(DefaultColumnWidths, RoundToTheNearestTwip) {
  FixedFontMetrics metrics;
  metrics.twipsPerPixel = 1440.0f / 130;
  metrics.charWidth = 3;
  EXPECT_EQ(DefaultColumnWidths(metrics, RegisterFont{})[0], 421);  // 38 pixels
  metrics.twipsPerPixel = 12;
  EXPECT_EQ(WidenedWidth(metrics, RegisterFont{}, 100), 168);  // 8 pixels, then 14
}

class ColumnWidthsInAView : public ::testing::Test {
 protected:
  ColumnWidthsInAView() {
    session.Open("checking.kxf");
    session.Take();
    session.Press(Key::Shift(KeyCode::P));
  }
  int PayNameWidth() { return session.settings.columnWidths[1]; }
  RegisterSession session;
};

TEST_F(ColumnWidthsInAView, TheFrameComputesThemOnceAndTheGridsTakeThem) {
  EXPECT_EQ(PayNameWidth(), 2745);
  EXPECT_EQ(session.view.RegisterGrid().ColWidth(1), 2745);
  EXPECT_EQ(session.view.BankGrid().ColWidth(7), 750);
  session.settings.columnWidths[1] = 3000;
  session.frame.OnCreate();
  EXPECT_EQ(PayNameWidth(), 3000);
}

TEST_F(ColumnWidthsInAView, WideningStopsAtTheScreenWidth) {
  session.Press(Key::Alt(KeyCode::Right));
  EXPECT_EQ(PayNameWidth(), 2955);
  EXPECT_EQ(session.view.RegisterGrid().ColWidth(1), 2955);
  session.metrics.screenWidth = 200;
  session.Press(Key::Alt(KeyCode::Right));
  EXPECT_EQ(PayNameWidth(), 2955);
  EXPECT_THAT(session.Take(), ElementsAre("status: Tuesday 03/12/24", "beep"));
}

TEST_F(ColumnWidthsInAView, NarrowingStopsAtTheHeaderTextAndEightPixels) {
  for (int i = 0; i < 8; ++i) session.Press(Key::Alt(KeyCode::Left));
  EXPECT_EQ(PayNameWidth(), 1065);  // 71 pixels
  session.Press(Key::Alt(KeyCode::Left));
  EXPECT_EQ(PayNameWidth(), 960);  // "Pay Name" and 8 pixels
  session.Take();
  session.Press(Key::Alt(KeyCode::Left));
  EXPECT_EQ(PayNameWidth(), 960);
  EXPECT_THAT(session.Take(), ElementsAre("beep"));
}

TEST_F(ColumnWidthsInAView, ANewFontOrLayoutBringsBackTheDefaults) {
  session.Press(Key::Alt(KeyCode::Right));
  session.settings.registerFont.height = -20;
  session.metrics.charWidth = 14;
  session.frame.OnFontConfirmed();
  EXPECT_EQ(PayNameWidth(), 5370);
  EXPECT_EQ(session.view.RegisterGrid().ColWidth(1), 5370);
  EXPECT_EQ(session.host.calls.back(), "font Clarent 15");

  session.Press(Key::Alt(KeyCode::Right));
  session.settings.columnLayout = ColumnLayout({8, 0, 1, 2, 3, 4, 5, 6, 7});
  session.frame.OnLayoutConfirmed();
  EXPECT_EQ(PayNameWidth(), 5370);
  EXPECT_EQ(session.view.RegisterGrid().TextMatrix(0, 0), "Balance");
  EXPECT_EQ(session.view.RegisterGrid().ColWidth(2), 5370);
  EXPECT_EQ(session.view.GetCurrentTransaction(kRegisterList), 3);
}

// A second account open in the same main frame.
struct SecondAccount {
  explicit SecondAccount(RegisterSession& session)
      : doc(DocumentContext{session.calendar, session.files, session.io.ui, session.io.services,
                            session.settings}),
        view(doc, ViewContext{session.io.services, session.io.ui, session.calendar,
                              session.settings, session.metrics}),
        frame(session.frame) {
    view.SetFrame(&frame);
    frame.AddWindow(&view);
    view.OnInitialUpdate();
  }
  ~SecondAccount() { frame.RemoveWindow(&view); }
  CKXDoc doc;
  CKXGridView view;
  MainFrameCore& frame;
};

TEST_F(ColumnWidthsInAView, AWidthDraggedInOneWindowReachesTheOthers) {
  SecondAccount other(session);
  const auto hiddenMemo = static_cast<std::int32_t>(4u | ColumnLayout::kHiddenBit);
  session.settings.columnLayout = ColumnLayout({0, 1, 2, 3, hiddenMemo, 5, 6, 7, 8});
  session.frame.OnLayoutConfirmed();
  session.settings.columnWidths[4] = 4444;
  session.Tick();  // tick 0
  session.view.RegisterGrid().SetColWidth(1, 3100);
  session.Tick(4);
  EXPECT_EQ(other.view.RegisterGrid().ColWidth(1), 2745);
  session.Tick();  // the fifth tick polls
  EXPECT_EQ(PayNameWidth(), 3100);
  EXPECT_EQ(other.view.RegisterGrid().ColWidth(1), 3100);
  EXPECT_EQ(session.view.BankGrid().ColWidth(1), 3100);
  EXPECT_EQ(session.settings.columnWidths[4], 4444);
}

TEST_F(ColumnWidthsInAView, AViewPollsOnlyAfterItsFirstUpdate) {
  CKXDoc doc{DocumentContext{session.calendar, session.files, session.io.ui, session.io.services,
                             session.settings}};
  CKXGridView fresh{doc, ViewContext{session.io.services, session.io.ui, session.calendar,
                                     session.settings, session.metrics}};
  fresh.RegisterGrid().SetColWidth(0, 99);
  fresh.OnTick(5);
  EXPECT_EQ(session.settings.columnWidths[0], 1170);
  EXPECT_FALSE(fresh.Initialized());
}

}  // namespace
}  // namespace kexa
