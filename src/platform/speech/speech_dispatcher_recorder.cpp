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

// What the worker is asked to do next: speak `text`, or cancel.
struct Request {
  bool cancel = false;
  std::string text;
};

}  // namespace

// Shared by the recorder and its worker, which may outlive it.
struct SpeechDispatcherRecorder::Channel {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Request> requests;
  bool closing = false;
  bool closed = false;
};

// The worker's connection, opened on the first text and opened again after a failure.
class SpeechDispatcherRecorder::Connection {
 public:
  Connection() = default;
  ~Connection() { Close(); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Speak(const std::string& text) {
    if (connection_ == nullptr) Open();
    if (connection_ == nullptr) return;
    if (spd_say(connection_, SPD_TEXT, text.c_str()) < 0) {
      Close();
    } else {
      unheard_ = true;
    }
  }

  // Only what this connection sent is stopped; nothing is sent when nothing is waiting.
  void Cancel() {
    if (connection_ == nullptr || !unheard_) return;
    unheard_ = false;
    if (spd_cancel(connection_) < 0) Close();
  }

 private:
  void Open() {
    char* error = nullptr;
    connection_ = spd_open2("Kexa", "recorder", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    std::free(error);
    if (connection_ != nullptr && spd_set_punctuation(connection_, SPD_PUNCT_MOST) < 0) Close();
  }

  void Close() {
    if (connection_ != nullptr) spd_close(connection_);
    connection_ = nullptr;
    unheard_ = false;
  }

  SPDConnection* connection_ = nullptr;
  bool unheard_ = false;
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
  if (channel_->requests.size() == kMostWaiting) {
    channel_->requests.pop_front();
  }
  channel_->requests.push_back({false, std::move(text)});
  channel_->changed.notify_all();
}

void SpeechDispatcherRecorder::Cancel() {
  std::lock_guard lock(channel_->mutex);
  channel_->requests.clear();
  channel_->requests.push_back({true, {}});
  channel_->changed.notify_all();
}

void SpeechDispatcherRecorder::Run(std::shared_ptr<Channel> channel) {
  {
    Connection connection;
    std::unique_lock lock(channel->mutex);
    while (true) {
      channel->changed.wait(lock, [&] { return channel->closing || !channel->requests.empty(); });
      if (channel->closing) {
        break;
      }
      const Request request = std::move(channel->requests.front());
      channel->requests.pop_front();
      lock.unlock();
      if (request.cancel) {
        connection.Cancel();
      } else {
        connection.Speak(request.text);
      }
      lock.lock();
    }
  }
  std::lock_guard lock(channel->mutex);
  channel->closed = true;
  channel->changed.notify_all();
}

}  // namespace kexa
