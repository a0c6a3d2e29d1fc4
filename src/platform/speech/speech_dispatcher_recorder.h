#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace kexa {

// The recorder object: hands texts to the running screen reader through speech-dispatcher,
// the speech server Orca speaks with, as messages, which Orca's own next text does not cut
// off. Speak never waits: a worker thread connects (starting the server if it can) and
// sends; a server that does not answer holds up only that thread.
class SpeechDispatcherRecorder {
 public:
  // `closeWithin`: how long the destructor waits for the worker before leaving it behind.
  explicit SpeechDispatcherRecorder(
      std::chrono::milliseconds closeWithin = std::chrono::milliseconds(500));
  ~SpeechDispatcherRecorder();
  SpeechDispatcherRecorder(const SpeechDispatcherRecorder&) = delete;
  SpeechDispatcherRecorder& operator=(const SpeechDispatcherRecorder&) = delete;

  void Speak(std::string text);

 private:
  struct Channel;
  static void Run(std::shared_ptr<Channel> channel);

  std::shared_ptr<Channel> channel_;
  std::chrono::milliseconds closeWithin_;
};

}  // namespace kexa
