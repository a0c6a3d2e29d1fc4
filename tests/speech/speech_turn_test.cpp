#include "speech/speech_turn.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kexa {
namespace {

constexpr SpeechKind kPosition = SpeechKind::Position;
constexpr SpeechKind kMessage = SpeechKind::Message;

TEST(SpeechTurnTest, MessagesInOrderThenTheLastPosition) {
  using Given = std::vector<std::pair<SpeechKind, const char*>>;
  const std::pair<Given, const char*> cases[] = {
      {{{kMessage, "register"}}, "register"},
      {{{kPosition, "-40.00 Corner Grocer"},
        {kPosition, "-15.25 Gas Station"},
        {kMessage, "checking"},
        {kMessage, "register"}},
       "checking. register. -15.25 Gas Station"},
      {{{kPosition, "-40.00 GROCER"}, {kMessage, "cleared balance is 12.50"}},
       "cleared balance is 12.50. -40.00 GROCER"},
      {{{kPosition, "-40.00 GROCER"}, {kPosition, "-40.00 GROCER"}}, "-40.00 GROCER"},
      // Empty texts add nothing and take nothing away.
      {{{kMessage, "checking"}, {kMessage, ""}, {kPosition, "Grocer"}, {kPosition, ""}},
       "checking. Grocer"},
      // A text that ends in its own stop gets no second one.
      {{{kMessage, "Payer/payee cannot be blank."}, {kMessage, "Replace?"}, {kMessage, "OK"}},
       "Payer/payee cannot be blank. Replace? OK"},
  };
  for (const auto& [given, heard] : cases) {
    SpeechTurn turn;
    for (const auto& [kind, text] : given) turn.Add(kind, text);
    EXPECT_FALSE(turn.Empty());
    EXPECT_EQ(turn.Take(), heard);
    EXPECT_TRUE(turn.Empty()) << "the next turn begins empty";
  }
}

// A turn of an empty text is still a turn: it is spoken as silence.
TEST(SpeechTurnTest, EmptyTextsAloneMakeASilentTurn) {
  SpeechTurn turn;
  EXPECT_TRUE(turn.Empty());
  turn.Add(kMessage, "");
  EXPECT_FALSE(turn.Empty());
  EXPECT_EQ(turn.Take(), "");
  EXPECT_TRUE(turn.Empty());
}

}  // namespace
}  // namespace kexa
