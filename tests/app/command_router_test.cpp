#include "app/command_router.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Handles the commands it is given; writes "<name> <id>" for each command it runs.
class TestTarget : public CommandTarget {
 public:
  TestTarget(std::string name, std::vector<std::string>& runs)
      : name_(std::move(name)), runs_(runs) {}

  std::set<CommandId> handled;
  std::set<CommandId> disabled;
  std::set<CommandId> checked;

  bool HandlesCommand(CommandId command) const override { return handled.count(command) != 0; }
  bool IsCommandEnabled(CommandId command) override { return disabled.count(command) == 0; }
  bool IsCommandChecked(CommandId command) override { return checked.count(command) != 0; }
  void RunCommand(CommandId command) override {
    runs_.push_back(name_ + " " + std::to_string(static_cast<int>(command)));
  }

 private:
  std::string name_;
  std::vector<std::string>& runs_;
};

class CommandRouterTest : public ::testing::Test {
 protected:
  CommandRouterTest() { router.SetRoute({&view, nullptr, &app}); }

  std::vector<std::string> runs;
  TestTarget view{"view", runs};
  TestTarget app{"app", runs};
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
  EXPECT_THAT(runs, ElementsAre("app 32854"));
}

TEST_F(CommandRouterTest, ACommandNoTargetHandlesIsDisabledAndNeverRuns) {
  EXPECT_FALSE(router.IsEnabled(CommandId::FileSave));
  EXPECT_FALSE(router.Execute(CommandId::FileSave));
  router.SetRoute({});
  app.handled = {CommandId::FileSave};
  EXPECT_FALSE(router.Execute(CommandId::FileSave));
  EXPECT_THAT(runs, IsEmpty());
}

}  // namespace
}  // namespace kexa
