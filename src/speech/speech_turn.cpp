#include "speech/speech_turn.h"

#include <utility>

namespace kexa {

namespace {

bool EndsInAStop(const std::string& text) {
  return !text.empty() && std::string_view(".?!:").find(text.back()) != std::string_view::npos;
}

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
  return Join(texts);
}

std::string SpeechTurn::Join(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) {
    if (!joined.empty()) joined += EndsInAStop(joined) ? " " : ". ";
    joined += text;
  }
  return joined;
}

}  // namespace kexa
