#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/ui.h"
#include "contracts/wait_cursor.h"
#include "support/scripted_ui.h"
#include "support/transcript.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

class UiTest : public ::testing::Test {
 protected:
  Transcript transcript;
  ScriptedUi ui{transcript};
};

TEST_F(UiTest, AFailureIsReportedWithOkUnderTheProgramsName) {
  ui.ShowMessage("Unable to open file.");
  ASSERT_EQ(ui.messageBoxes.size(), 1u);
  const MessageBoxRequest& box = ui.messageBoxes[0];
  EXPECT_EQ(box.text, "Unable to open file.");
  EXPECT_EQ(box.caption, "Kexa");
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(box.icon, MessageIcon::Warning);
}

TEST_F(UiTest, AQuestionHasTheQuestionIconAndReturnsTheAnswer) {
  ui.answers = {MessageAnswer::No, MessageAnswer::Cancel};
  EXPECT_EQ(ui.Ask("Amounts do not match.\nClear anyway?", MessageButtons::YesNo),
            MessageAnswer::No);
  EXPECT_EQ(ui.Ask("Replace existing template?", MessageButtons::YesNoCancel),
            MessageAnswer::Cancel);
  ASSERT_EQ(ui.messageBoxes.size(), 2u);
  EXPECT_EQ(ui.messageBoxes[0].icon, MessageIcon::Question);
  EXPECT_EQ(ui.messageBoxes[1].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(ui.messageBoxes[1].caption, "Kexa");
  EXPECT_THAT(transcript.lines, ElementsAre("question: Amounts do not match.\nClear anyway?",
                                            "question: Replace existing template?"));
}

TEST_F(UiTest, WaitCursorsNestAndEnd) {
  {
    WaitCursor outer(ui);
    {
      WaitCursor inner(ui);
      EXPECT_EQ(ui.waitDepth, 2);
    }
    EXPECT_EQ(ui.waitDepth, 1);
  }
  EXPECT_EQ(ui.waitDepth, 0);
  EXPECT_EQ(ui.waitCursorsShown, 2);
}

}  // namespace
}  // namespace kexa
