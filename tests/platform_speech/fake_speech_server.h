#pragma once

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kexa {

// A speech-dispatcher stand-in on a unix socket: answers SSIP commands and keeps the
// priority and text of each message, the punctuation mode set and each cancel; a silent
// one accepts and never answers.
class FakeSpeechServer {
 public:
  explicit FakeSpeechServer(bool answers) : answers_(answers) {
    path_ = std::filesystem::temp_directory_path() /
            ("kexa_speechd_" + std::to_string(getpid()) + (answers ? "a" : "s") + ".sock");
    std::filesystem::remove(path_);
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path_.native().copy(address.sun_path, sizeof address.sun_path - 1);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + path_.string()).c_str(), 1);
    thread_ = std::thread([this] { Serve(); });
  }

  ~FakeSpeechServer() {
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    if (client_ >= 0) {
      shutdown(client_, SHUT_RDWR);
    }
    thread_.join();
    std::filesystem::remove(path_);
    unsetenv("SPEECHD_ADDRESS");
  }

  // "PRIORITY|text" for each message, "PUNCTUATION mode" and "CANCEL" as they came, once
  // `count` have come or after two seconds.
  std::vector<std::string> Messages(std::size_t count) {
    for (int i = 0; i < 200 && Count() < count; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard lock(mutex_);
    return messages_;
  }

  int Connections() const { return connections_; }

 private:
  std::size_t Count() {
    std::lock_guard lock(mutex_);
    return messages_.size();
  }

  void Serve() {
    while ((client_ = accept(listener_, nullptr, nullptr)) >= 0) {
      ++connections_;
      Talk();
      close(client_);
      client_ = -1;
    }
  }

  void Talk() {
    std::string pending, priority, text;
    bool inText = false;
    char buffer[4096];
    ssize_t got;
    while ((got = read(client_, buffer, sizeof buffer)) > 0) {
      pending.append(buffer, static_cast<std::size_t>(got));
      for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 2);
        if (!answers_) {
          continue;
        }
        if (inText && line == ".") {
          inText = false;
          std::lock_guard lock(mutex_);
          messages_.push_back(priority + "|" + text);
          Reply("225-1\r\n225 OK MESSAGE QUEUED\r\n");
        } else if (inText) {
          text += (text.empty() ? "" : "\n") + line;
        } else if (line.starts_with("SET SELF PRIORITY ")) {
          priority = line.substr(18);
          Reply("202 OK PRIORITY SET\r\n");
        } else if (line.starts_with("SET SELF PUNCTUATION ") || line.starts_with("CANCEL")) {
          std::lock_guard lock(mutex_);
          messages_.push_back(line.starts_with("CANCEL") ? "CANCEL" : line.substr(9));
          Reply(line.starts_with("CANCEL") ? "210 OK CANCELED\r\n" : "205 OK PUNCTUATION SET\r\n");
        } else if (line == "SPEAK" || line == "speak") {
          inText = true;
          text.clear();
          Reply("230 OK RECEIVING DATA\r\n");
        } else if (line.starts_with("QUIT")) {
          Reply("231 HAPPY HACKING\r\n");
          return;
        } else {
          Reply("200 OK\r\n");
        }
      }
    }
  }

  void Reply(const char* text) const {
    if (write(client_, text, std::strlen(text)) < 0) {
      return;
    }
  }

  bool answers_;
  std::filesystem::path path_;
  int listener_ = -1;
  std::atomic<int> client_ = -1;
  std::atomic<int> connections_ = 0;
  std::mutex mutex_;
  std::vector<std::string> messages_;
  std::thread thread_;
};

}  // namespace kexa
