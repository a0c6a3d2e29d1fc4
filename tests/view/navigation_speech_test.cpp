#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/register_session.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;

TEST(NavigationSpeech, Dump) {
  RegisterSession session;
  session.VoiceOn();
  session.Take();
  std::string path = "/accounts/checking.kxf";
  std::ifstream in(std::string(KEXA_TEST_DATA) + "/view/checking.kxf");
  std::ostringstream t; t << in.rdbuf();
  session.files.files[path] = t.str();
  ASSERT_TRUE(session.doc.OnOpenDocument(path));
  session.view.OnInitialUpdate();
  for (auto& l : session.Take()) std::cout << l << "\n";
  for (int i = 0; i < 7; ++i) std::cout << session.RowOf(0, i) << "\n";
  session.Press(KeyCode::Down);
  for (auto& l : session.Take()) std::cout << l << "\n";
  session.Press(KeyCode::Right);
  for (auto& l : session.Take()) std::cout << l << "\n";
  session.Press(KeyCode::Down, 3);
  for (auto& l : session.Take()) std::cout << l << "\n";
  for (auto& l : session.host.calls) std::cout << l << "\n";
}

}  // namespace
}  // namespace kexa
