#include "app/command_router.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/command_target_double.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CommandRouterTest : public ::testing::Test {
 protected:
  CommandRouterTest() { router.SetRoute({&view, nullptr, &app}); }

  CommandTargetDouble view;
  CommandTargetDouble app;
  CommandRouter router;
};

TEST_F(CommandRouterTest, TheFirstTargetThatHandlesACommandDecides) {
  view.handled = {CommandId::SelectAll};
  view.disabled = {CommandId::SelectAll};
  app.handled = {CommandId::SelectAll, CommandId::HighlightEntireRow};
  app.checked = {CommandId::SelectAll, CommandId::HighlightEntireRow};

  EXPECT_FALSE(router.IsEnabled(CommandId::SelectAll));
  EXPECT_FALSE(router.IsChecked(CommandId::SelectAll));
  EXPECT_FALSE(router.Execute(CommandId::SelectAll));
  EXPECT_TRUE(router.IsEnabled(CommandId::HighlightEntireRow));
  EXPECT_TRUE(router.IsChecked(CommandId::HighlightEntireRow));
  EXPECT_TRUE(router.Execute(CommandId::HighlightEntireRow));
  EXPECT_THAT(view.runs, IsEmpty());
  EXPECT_THAT(app.runs, ElementsAre(32854));
}

TEST_F(CommandRouterTest, ACommandNoTargetHandlesIsDisabledAndNeverRuns) {
  EXPECT_FALSE(router.IsEnabled(CommandId::FileSave));
  EXPECT_FALSE(router.Execute(CommandId::FileSave));
  router.SetRoute({});
  app.handled = {CommandId::FileSave};
  EXPECT_FALSE(router.Execute(CommandId::FileSave));
  EXPECT_THAT(app.runs, IsEmpty());
}

}  // namespace
}  // namespace kexa
