#include "speech/utterance.h"

#include <string_view>

namespace kexa {

namespace {

std::string_view KindName(UtteranceKind kind) {
  switch (kind) {
    case UtteranceKind::Spoken:
      return "spoken";
    case UtteranceKind::Forced:
      return "forced";
    case UtteranceKind::ToReader:
      return "reader";
    case UtteranceKind::Sound:
      return "sound";
    case UtteranceKind::SoundAndWait:
      return "sound, wait";
    case UtteranceKind::Status:
      return "status";
  }
  return "?";
}

}  // namespace

std::string DescribeUtterance(const Utterance& utterance) {
  std::string line(KindName(utterance.kind));
  line += ": ";
  line += utterance.text;
  return line;
}

}  // namespace kexa
