#pragma once

#include <string>
#include <vector>

#include "speech/speech_trace.h"
#include "speech/utterance.h"

namespace kexa {

// What a session gave the user, in order, one line each: every utterance that reached an
// output ("forced: voice on", "sound, wait: Cleared.wav", "status: Match") and what the
// Ui showed ("beep", "message: ...", "question: ...").
class Transcript : public SpeechTrace {
 public:
  std::vector<std::string> lines;

  void Record(const Utterance& utterance) override {
    lines.push_back(DescribeUtterance(utterance));
  }
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

}  // namespace kexa
