#include "platform/speech/speech_dispatcher_recorder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform_speech/fake_speech_server.h"

namespace kexa {
namespace {

using namespace std::chrono_literals;

TEST(SpeechDispatcherRecorder, HandsTextsOverAtTextPriorityWithMostPunctuation) {
  FakeSpeechServer server(true);
  SpeechDispatcherRecorder recorder;
  recorder.Speak("total balance is 1,234.56");
  recorder.Speak("Trans 2 / 3");
  EXPECT_EQ(server.Messages(3),
            (std::vector<std::string>{"PUNCTUATION most", "TEXT|total balance is 1,234.56",
                                      "TEXT|Trans 2 / 3"}));
  EXPECT_EQ(server.Connections(), 1);
}

// A cancel stops what was sent; with nothing sent since the last one, none goes.
TEST(SpeechDispatcherRecorder, CancelStopsOnlyWhatWasSent) {
  FakeSpeechServer server(true);
  SpeechDispatcherRecorder recorder;
  recorder.Cancel();
  recorder.Speak("Register");
  ASSERT_EQ(server.Messages(2).size(), 2U);
  recorder.Cancel();
  recorder.Cancel();
  recorder.Speak("Full view");
  EXPECT_EQ(server.Messages(4), (std::vector<std::string>{"PUNCTUATION most", "TEXT|Register",
                                                          "CANCEL", "TEXT|Full view"}));
}

TEST(SpeechDispatcherRecorder, ServerThatNeverAnswersHoldsNothingUp) {
  FakeSpeechServer server(false);
  const auto start = std::chrono::steady_clock::now();
  {
    SpeechDispatcherRecorder recorder(200ms);
    recorder.Speak("voice on");
    std::this_thread::sleep_for(50ms);
    recorder.Speak("voice off");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST(SpeechDispatcherRecorder, NoServerDropsTheText) {
  setenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/kexa/speechd.sock", 1);
  const auto start = std::chrono::steady_clock::now();
  {
    SpeechDispatcherRecorder recorder;
    recorder.Speak("voice on");
  }
  unsetenv("SPEECHD_ADDRESS");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

}  // namespace
}  // namespace kexa
