#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speech/utterance.h"

namespace kexa {

// The texts given to the engine in one turn of the event loop, heard as one text: the
// messages in the order they came, then the cursor's position, the last one given (a
// later position replaces an earlier one). Empty texts add nothing, but a turn of empty
// texts alone is still a turn: it cuts off what is being spoken.
class SpeechTurn {
 public:
  void Add(SpeechKind kind, std::string_view text);
  bool Empty() const { return !given_; }
  // The turn's text, and a new turn begins.
  std::string Take();
  // Texts heard one after the other as one text, each ended by a stop: ". " between them
  // unless a text ends in its own stop.
  static std::string Join(const std::vector<std::string>& texts);

 private:
  bool given_ = false;
  std::vector<std::string> messages_;
  std::optional<std::string> position_;
};

}  // namespace kexa
