#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sona/hearing.h"
#include "sona/voice_settings.h"

namespace kexa {

// Speech through speech-dispatcher, with the user's own output modules and voices. A new
// text cuts off the one being spoken. The server's end and cancel events tell how each
// text ended; one the server says nothing of within a time-out counts as cut.
class SystemSpeech {
 public:
  // Null when no speech server answers.
  static std::unique_ptr<SystemSpeech> Open(HearingLog hearing);
  ~SystemSpeech();
  SystemSpeech(const SystemSpeech&) = delete;
  SystemSpeech& operator=(const SystemSpeech&) = delete;

  void Speak(const std::string& text);
  void Silence();
  // The output module (the server's default when empty), voice, rate, pitch and volume.
  void Apply(const VoiceSettings& settings);
  std::vector<std::string> Modules() const;
  // The voices of the output module last applied.
  std::vector<std::string> Voices() const;
  // Told by the library's event thread how a message ended.
  void Ended(std::size_t message, Hearing hearing);

 private:
  struct Connection;
  struct Spoken {
    std::size_t message = 0;
    std::string text;
    std::chrono::steady_clock::time_point due;
  };

  SystemSpeech(std::unique_ptr<Connection> connection, HearingLog hearing);
  void CutCurrent();
  void Run();

  const std::unique_ptr<Connection> connection_;
  const HearingLog hearing_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Spoken> current_;
  std::map<std::size_t, Hearing> ended_;  // events, possibly before their text is known
  std::deque<std::pair<Hearing, std::string>> told_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace kexa
