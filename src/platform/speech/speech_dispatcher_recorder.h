#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace kexa {

// The recorder object: hands texts to the running screen reader through speech-dispatcher,
// the speech server Orca speaks with. Texts go at text priority, which Orca's own speech (at
// message priority) cuts off rather than waits behind, and with most punctuation spoken, as
// Orca speaks it. Speak and Cancel never wait: a worker thread connects (starting the server
// if it can) and sends; a server that does not answer holds up only that thread.
class SpeechDispatcherRecorder {
 public:
  // `closeWithin`: how long the destructor waits for the worker before leaving it behind.
  explicit SpeechDispatcherRecorder(
      std::chrono::milliseconds closeWithin = std::chrono::milliseconds(500));
  ~SpeechDispatcherRecorder();
  SpeechDispatcherRecorder(const SpeechDispatcherRecorder&) = delete;
  SpeechDispatcherRecorder& operator=(const SpeechDispatcherRecorder&) = delete;

  void Speak(std::string text);
  // Drops the texts not sent yet and stops on the server what was sent and not yet heard.
  void Cancel();

 private:
  struct Channel;
  class Connection;
  static void Run(std::shared_ptr<Channel> channel);

  std::shared_ptr<Channel> channel_;
  std::chrono::milliseconds closeWithin_;
};

}  // namespace kexa
