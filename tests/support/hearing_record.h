#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "sona/sona_engine.h"

namespace kexa {

// How the engine said its texts began to sound and ended, and when.
struct HearingRecord {
  struct Entry {
    Hearing hearing;
    std::string text;
    std::chrono::steady_clock::time_point at;
  };
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Entry> entries;    // how texts ended
  std::vector<Entry> soundings;  // when texts began to sound

  // "heard TEXT" or "cut TEXT", as the trace writes it.
  static std::string Line(const Entry& entry) {
    return (entry.hearing == Hearing::Heard ? "heard " : "cut ") + entry.text;
  }

  HearingLog Log() {
    return [this](Hearing hearing, const std::string& text) {
      std::lock_guard lock(mutex);
      (hearing == Hearing::Sounding ? soundings : entries)
          .push_back({hearing, text, std::chrono::steady_clock::now()});
      changed.notify_all();
    };
  }

  // The first `count` entries, once there are that many; fewer after 10 s.
  std::vector<Entry> WaitFor(std::size_t count) {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return entries.size() >= count; });
    return entries;
  }
};

}  // namespace kexa
