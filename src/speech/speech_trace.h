#pragma once

#include "speech/utterance.h"

namespace kexa {

// Sees every utterance that reached an output, in order.
class SpeechTrace {
 public:
  virtual ~SpeechTrace() = default;
  virtual void Record(const Utterance& utterance) = 0;
};

}  // namespace kexa
