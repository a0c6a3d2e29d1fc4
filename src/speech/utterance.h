#pragma once

#include <string>

namespace kexa {

// How a text reaches the user: spoken by the engine (Forced when it was asked for even
// with self-voicing off), handed to the screen reader, played as a sound file (the text
// is the file's name), or shown in the status bar.
enum class UtteranceKind { Spoken, Forced, ToReader, Sound, SoundAndWait, Status };

// What a text to be spoken tells: the cursor's position (in one turn only the last
// position is said, after the messages), or a message (every one said, in order).
enum class SpeechKind { Message, Position };

struct Utterance {
  UtteranceKind kind = UtteranceKind::Spoken;
  std::string text;
  SpeechKind speech = SpeechKind::Message;
  friend bool operator==(const Utterance&, const Utterance&) = default;
};

// One line for a trace: "spoken: register", "forced: voice on", "reader: bank",
// "sound: ching.wav", "sound, wait: Cleared.wav", "status: Match".
std::string DescribeUtterance(const Utterance& utterance);

}  // namespace kexa
