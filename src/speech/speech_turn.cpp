#include "speech/speech_turn.h"

#include <utility>

namespace kexa {

namespace {

constexpr std::string_view kSeparator = ". ";

}  // namespace

void SpeechTurn::Add(SpeechKind kind, std::string_view text) {
  given_ = true;
  if (text.empty()) return;
  if (kind == SpeechKind::Position) {
    position_ = std::string(text);
  } else {
    messages_.emplace_back(text);
  }
}

std::string SpeechTurn::Take() {
  std::vector<std::string> texts = std::exchange(messages_, {});
  if (position_) texts.push_back(std::move(*position_));
  position_.reset();
  given_ = false;
  std::string joined;
  for (const std::string& text : texts) {
    if (!joined.empty()) joined += kSeparator;
    joined += text;
  }
  return joined;
}

}  // namespace kexa
