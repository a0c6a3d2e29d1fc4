#include "platform/speech/speech_dispatcher_recorder.h"

#include <libspeechd.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace kexa {

namespace {

// Texts kept while the server is slow; older ones are dropped.
constexpr std::size_t kMostWaiting = 16;

}  // namespace

// Shared by the recorder and its worker, which may outlive it.
struct SpeechDispatcherRecorder::Channel {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::string> texts;
  bool closing = false;
  bool closed = false;
};

SpeechDispatcherRecorder::SpeechDispatcherRecorder(std::chrono::milliseconds closeWithin)
    : channel_(std::make_shared<Channel>()), closeWithin_(closeWithin) {
  std::thread(Run, channel_).detach();
}

SpeechDispatcherRecorder::~SpeechDispatcherRecorder() {
  std::unique_lock lock(channel_->mutex);
  channel_->closing = true;
  channel_->changed.notify_all();
  channel_->changed.wait_for(lock, closeWithin_, [&] { return channel_->closed; });
}

void SpeechDispatcherRecorder::Speak(std::string text) {
  std::lock_guard lock(channel_->mutex);
  if (channel_->texts.size() == kMostWaiting) {
    channel_->texts.pop_front();
  }
  channel_->texts.push_back(std::move(text));
  channel_->changed.notify_all();
}

void SpeechDispatcherRecorder::Run(std::shared_ptr<Channel> channel) {
  SPDConnection* connection = nullptr;
  std::unique_lock lock(channel->mutex);
  while (true) {
    channel->changed.wait(lock, [&] { return channel->closing || !channel->texts.empty(); });
    if (channel->closing) {
      break;
    }
    const std::string text = std::move(channel->texts.front());
    channel->texts.pop_front();
    lock.unlock();
    if (connection == nullptr) {
      char* error = nullptr;
      connection = spd_open2("Kexa", "recorder", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
      std::free(error);
    }
    if (connection != nullptr && spd_say(connection, SPD_MESSAGE, text.c_str()) < 0) {
      spd_close(connection);
      connection = nullptr;
    }
    lock.lock();
  }
  lock.unlock();
  if (connection != nullptr) {
    spd_close(connection);
  }
  lock.lock();
  channel->closed = true;
  channel->changed.notify_all();
}

}  // namespace kexa
