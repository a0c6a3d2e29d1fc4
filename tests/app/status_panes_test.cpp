#include "app/status_panes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_services.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

class FixedPanes : public StatusPaneSource {
 public:
  std::string PaneText(int pane) override {
    const char* texts[] = {"", "Register", "Trans 3 / 12", "Full view", "Splits Off"};
    return texts[pane];
  }
};

TEST(StatusPanesTest, SayStatusBarSaysTheMessageAndEachPane) {
  TestServices test;
  FixedPanes panes;
  test.services.ShowStatus("Tuesday");
  SayStatusBar(test.services, test.services.LastStatusText(), &panes);
  EXPECT_THAT(test.transcript.lines,
              ElementsAre("status: Tuesday", "forced: Tuesday", "forced: Register",
                          "forced: Trans 3 / 12", "forced: Full view", "forced: Splits Off"));
}

TEST(StatusPanesTest, WithoutAnAccountWindowThePanesAreEmptyTexts) {
  TestServices test;
  SayStatusBar(test.services, "", nullptr);
  EXPECT_THAT(test.engine.calls, ElementsAre("speak ", "speak ", "speak ", "speak ", "speak "));
}

TEST(StatusPanesTest, SizingTexts) {
  EXPECT_EQ(StatusPaneSizingText(0), "");
  EXPECT_EQ(StatusPaneSizingText(2), "Trans 55555 / 55555");
  EXPECT_EQ(StatusPaneSizingText(4), "Splits Off");
  EXPECT_EQ(StatusPaneSizingText(5), "");
}

}  // namespace
}  // namespace kexa
