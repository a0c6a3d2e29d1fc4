#include "app/command_line.h"

#include <gtest/gtest.h>

namespace kexa {
namespace {

struct CommandLineCase {
  std::vector<std::string> arguments;
  CommandLine expected;
};

TEST(CommandLineTest, SwitchesAndFileNames) {
  const CommandLineCase cases[] = {
      {{}, {}},
      {{"home.kxf", "/home/ann/card.kxf"}, {{"home.kxf", "/home/ann/card.kxf"}, false}},
      {{"/UPDATED"}, {{}, true}},
      {{"-Updated", "a.kxf"}, {{"a.kxf"}, true}},
      {{"-x", "--updated"}, {{}, false}},
      {{"/P", "a.kxf", "-p"}, {{"a.kxf"}, false, true}},
      {{"/updated.kxf/x"}, {{"/updated.kxf/x"}, false}},
      {{"-"}, {{"-"}, false}},
  };
  for (const CommandLineCase& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.arguments), c.expected)
        << (c.arguments.empty() ? "" : c.arguments.front());
  }
}

}  // namespace
}  // namespace kexa
