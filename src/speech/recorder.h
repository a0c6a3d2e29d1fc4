#pragma once

#include <string>

namespace kexa {

// The recorder object: hands a text to the running screen reader to speak.
class Recorder {
 public:
  virtual ~Recorder() = default;
  virtual void Speak(const std::string& text) = 0;
};

}  // namespace kexa
