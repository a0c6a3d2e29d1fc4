#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "app/accelerators.h"

namespace kexa {
namespace {

TEST(AcceleratorsTest, KeysReachTheirCommands) {
  const std::pair<Key, CommandId> cases[] = {
      {Key::Alt(KeyCode::Down), CommandId::NextUncleared},
      {Key::Ctrl(KeyCode::F10), CommandId::NextUncleared},
      {Key::Alt(KeyCode::Up), CommandId::PreviousUncleared},
      {Key{KeyCode::T, true, true, false}, CommandId::Settings},
      {Key::Ctrl(KeyCode::T), CommandId::NewTransaction},
      {Key::Shift(KeyCode::X), CommandId::JumpToStatus},
      {Key::Plain(KeyCode::F12), CommandId::SayClearedBalance},
      {Key::Ctrl(KeyCode::F12), CommandId::StepSelfVoicing},
      {Key{KeyCode::Enter, true, true, false}, CommandId::UnclearTransaction},
      {Key::Shift(KeyCode::Tab), CommandId::SwitchGrid},
  };
  for (const auto& [key, command] : cases) {
    EXPECT_EQ(CommandForKey(MainAccelerators(), key), command);
  }
  EXPECT_EQ(CommandForKey(MainAccelerators(), Key::Plain(KeyCode::A)), std::nullopt);
  EXPECT_EQ(CommandForKey(MainAccelerators(), Key::Plain(KeyCode::Down)), std::nullopt);
}

TEST(AcceleratorsTest, NoKeyIsBoundTwice) {
  for (auto table : {MainAccelerators(), CalibrationAccelerators()}) {
    std::set<std::tuple<int, bool, bool, bool>> keys;
    for (const Accelerator& entry : table) {
      const Key& k = entry.key;
      EXPECT_TRUE(keys.insert({static_cast<int>(k.code), k.shift, k.ctrl, k.alt}).second)
          << static_cast<int>(k.code);
    }
  }
}

}  // namespace
}  // namespace kexa
