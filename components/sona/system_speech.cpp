#include "sona/system_speech.h"

#include <libspeechd.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace kexa {

namespace {

// A text the server has neither ended nor cancelled by then is counted as cut.
constexpr auto kEndWithin = std::chrono::seconds(5);
constexpr auto kEndWithinPerCharacter = std::chrono::milliseconds(150);
// Events kept for texts not yet known.
constexpr std::size_t kMostEvents = 16;

// The open connections: the library's callbacks carry no pointer of ours.
std::mutex& OpenMutex() {
  static std::mutex mutex;
  return mutex;
}
std::set<SystemSpeech*>& OpenSpeeches() {
  static std::set<SystemSpeech*> speeches;
  return speeches;
}

void OnLibraryEvent(std::size_t message, std::size_t /*client*/, SPDNotificationType type) {
  const Hearing hearing = type == SPD_EVENT_END ? Hearing::Heard : Hearing::Cut;
  std::lock_guard lock(OpenMutex());
  for (SystemSpeech* speech : OpenSpeeches()) {
    speech->Ended(message, hearing);
  }
}

// From the settings' ranges to the server's -100..100, the defaults at 0.
int Scaled(int value, int minimum, int middle, int maximum) {
  const int span = value < middle ? middle - minimum : maximum - middle;
  return span == 0 ? 0 : std::clamp((value - middle) * 100 / span, -100, 100);
}

std::vector<std::string> Names(char** names) {
  std::vector<std::string> result;
  for (char** name = names; name != nullptr && *name != nullptr; ++name) {
    result.emplace_back(*name);
    std::free(*name);
  }
  std::free(names);
  return result;
}

}  // namespace

struct SystemSpeech::Connection {
  SPDConnection* spd;
};

std::unique_ptr<SystemSpeech> SystemSpeech::Open(HearingLog hearing) {
  char* error = nullptr;
  SPDConnection* connection =
      spd_open2("Kexa", "self-voicing", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
  std::free(error);
  if (connection == nullptr) {
    return nullptr;
  }
  connection->callback_end = OnLibraryEvent;
  connection->callback_cancel = OnLibraryEvent;
  if (spd_set_notification_on(connection, SPD_END) < 0 ||
      spd_set_notification_on(connection, SPD_CANCEL) < 0) {
    spd_close(connection);
    return nullptr;
  }
  return std::unique_ptr<SystemSpeech>(
      new SystemSpeech(std::make_unique<Connection>(connection), std::move(hearing)));
}

SystemSpeech::SystemSpeech(std::unique_ptr<Connection> connection, HearingLog hearing)
    : connection_(std::move(connection)), hearing_(std::move(hearing)) {
  worker_ = std::thread([this] { Run(); });
  std::lock_guard lock(OpenMutex());
  OpenSpeeches().insert(this);
}

SystemSpeech::~SystemSpeech() {
  {
    std::lock_guard lock(OpenMutex());
    OpenSpeeches().erase(this);
  }
  Silence();
  spd_close(connection_->spd);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

// Only records the event: the library may stop its thread at any call that can block.
void SystemSpeech::Ended(std::size_t message, Hearing hearing) {
  {
    std::lock_guard lock(mutex_);
    ended_[message] = hearing;
    while (ended_.size() > kMostEvents) {
      ended_.erase(ended_.begin());
    }
  }
  changed_.notify_all();
}

void SystemSpeech::CutCurrent() {
  if (current_) {
    told_.emplace_back(Hearing::Cut, std::move(current_->text));
    current_.reset();
  }
}

void SystemSpeech::Speak(const std::string& text) {
  bool speaking = false;
  {
    std::lock_guard lock(mutex_);
    speaking = current_.has_value();
    CutCurrent();
  }
  if (speaking) {
    spd_cancel(connection_->spd);
  }
  const int message = text.empty() ? -1 : spd_say(connection_->spd, SPD_TEXT, text.c_str());
  {
    std::lock_guard lock(mutex_);
    if (message < 0) {
      if (!text.empty()) told_.emplace_back(Hearing::Cut, text);
    } else {
      const auto due = std::chrono::steady_clock::now() + kEndWithin +
                       kEndWithinPerCharacter * static_cast<int>(text.size());
      current_ = Spoken{static_cast<std::size_t>(message), text, due};
    }
  }
  changed_.notify_all();
}

void SystemSpeech::Silence() {
  bool speaking = false;
  {
    std::lock_guard lock(mutex_);
    speaking = current_.has_value();
    CutCurrent();
  }
  changed_.notify_all();
  if (speaking) {
    spd_cancel(connection_->spd);
  }
}

void SystemSpeech::Apply(const VoiceSettings& settings) {
  const VoiceSettings clamped = settings.Clamped();
  if (!clamped.module.empty()) {
    spd_set_output_module(connection_->spd, clamped.module.c_str());
  }
  if (!clamped.voice.empty()) {
    spd_set_synthesis_voice(connection_->spd, clamped.voice.c_str());
  }
  spd_set_voice_rate(connection_->spd, Scaled(clamped.rate, VoiceSettings::kMinRate,
                                              VoiceSettings{}.rate, VoiceSettings::kMaxRate));
  spd_set_voice_pitch(connection_->spd,
                      Scaled(clamped.pitch, 0, VoiceSettings{}.pitch, VoiceSettings::kMaxPitch));
  spd_set_volume(connection_->spd,
                 Scaled(clamped.volume, 0, VoiceSettings{}.volume, VoiceSettings::kMaxVolume));
}

std::vector<std::string> SystemSpeech::Modules() const {
  return Names(spd_list_modules(connection_->spd));
}

std::vector<std::string> SystemSpeech::Voices() const {
  std::vector<std::string> names;
  SPDVoice** voices = spd_list_synthesis_voices(connection_->spd);
  for (SPDVoice** voice = voices; voice != nullptr && *voice != nullptr; ++voice) {
    names.emplace_back((*voice)->name);
  }
  free_spd_voices(voices);
  return names;
}

void SystemSpeech::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    const auto ready = [&] {
      return stopping_ || !told_.empty() || (current_ && ended_.contains(current_->message)) ||
             (current_ && std::chrono::steady_clock::now() >= current_->due);
    };
    if (current_) {
      changed_.wait_until(lock, current_->due, ready);
    } else {
      changed_.wait(lock, ready);
    }
    if (current_) {
      const auto event = ended_.find(current_->message);
      if (event != ended_.end()) {
        told_.emplace_back(event->second, std::move(current_->text));
        current_.reset();
      } else if (std::chrono::steady_clock::now() >= current_->due) {
        CutCurrent();
      }
    }
    auto told = std::move(told_);
    told_.clear();
    const bool stopping = stopping_;
    lock.unlock();
    for (const auto& [hearing, text] : told) {
      if (hearing_) hearing_(hearing, text);
    }
    if (stopping) return;
    lock.lock();
  }
}

}  // namespace kexa
