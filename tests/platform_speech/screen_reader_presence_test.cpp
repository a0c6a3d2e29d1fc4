#include "platform/speech/screen_reader_presence.h"

#include <gtest/gtest.h>

#include <vector>

namespace kexa {
namespace {

struct Look {
  bool flag;
  bool orca;
  bool running;
};

struct PresenceCase {
  const char* name;
  std::vector<Look> looks;
};

class ScreenReaderPresenceTest : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(ScreenReaderPresenceTest, AnswersEachLook) {
  ScreenReaderPresence presence;
  int n = 0;
  for (const Look& look : GetParam().looks) {
    EXPECT_EQ(presence.Look(look.flag, look.orca), look.running) << "look " << n;
    ++n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ScreenReaderPresenceTest,
    ::testing::Values(
        PresenceCase{"FlagAloneCounts", {{true, false, true}, {true, false, true}}},
        PresenceCase{"OrcaByHandComesAndGoes",
                     {{false, false, false}, {false, true, true}, {false, false, false}}},
        PresenceCase{"FlagLeftByAnOrcaThatEndedDoesNotCount",
                     {{true, true, true}, {true, false, false}, {true, false, false}}},
        PresenceCase{"OrcaStartedAgainCounts",
                     {{true, true, true}, {true, false, false}, {true, true, true}}},
        PresenceCase{
            "FlagSeenClearIsBelievedAgain",
            {{true, true, true}, {true, false, false}, {false, false, false}, {true, false, true}}},
        PresenceCase{"FlagClearedWithOrcaRunningStillCounts",
                     {{true, true, true}, {false, true, true}}}),
    [](const ::testing::TestParamInfo<PresenceCase>& param) { return param.param.name; });

}  // namespace
}  // namespace kexa
