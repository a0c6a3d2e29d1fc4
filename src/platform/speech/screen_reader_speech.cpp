#include "platform/speech/screen_reader_speech.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <utility>

#include "speech/speech_turn.h"

namespace kexa {

ScreenReaderSpeech::ScreenReaderSpeech() { QCoreApplication::instance()->installEventFilter(this); }

ScreenReaderSpeech::~ScreenReaderSpeech() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeEventFilter(this);
  }
}

void ScreenReaderSpeech::Speak(const std::string& text) {
  if (text.empty()) return;
  if (collected_.empty()) {
    QMetaObject::invokeMethod(this, &ScreenReaderSpeech::SendCollected, Qt::QueuedConnection);
  }
  collected_.push_back(text);
}

void ScreenReaderSpeech::SendCollected() {
  if (collected_.empty()) return;
  recorder_.Speak(SpeechTurn::Join(std::exchange(collected_, {})));
  handedOver_ = true;
}

// A key press reaches the program as ShortcutOverride, KeyPress or both, and again for each
// widget it is passed on to; only the first of them stops the speech, so that what the key
// itself has the program say is kept.
bool ScreenReaderSpeech::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
    return false;
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const KeyPress press{key.timestamp(), key.key()};
  if (press == lastKey_) return false;
  lastKey_ = press;
  collected_.clear();
  if (std::exchange(handedOver_, false)) recorder_.Cancel();
  return false;
}

}  // namespace kexa
