#pragma once

#include <QObject>
#include <string>
#include <utility>
#include <vector>

#include "platform/speech/speech_dispatcher_recorder.h"

class QEvent;

namespace kexa {

// The texts the program hands to the screen reader, as the program's own voice speaks
// them: those of one turn of the event loop go over as one text, and the next key pressed
// anywhere in the program stops whatever of them is still waiting or being spoken. A
// QCoreApplication must exist.
class ScreenReaderSpeech final : public QObject {
 public:
  ScreenReaderSpeech();
  ~ScreenReaderSpeech() override;
  ScreenReaderSpeech(const ScreenReaderSpeech&) = delete;
  ScreenReaderSpeech& operator=(const ScreenReaderSpeech&) = delete;

  void Speak(const std::string& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SendCollected();

  // A key press: its time and key.
  using KeyPress = std::pair<unsigned long long, int>;

  SpeechDispatcherRecorder recorder_;
  std::vector<std::string> collected_;  // the texts of this turn
  bool handedOver_ = false;             // something was sent since the last key
  KeyPress lastKey_{};
};

}  // namespace kexa
