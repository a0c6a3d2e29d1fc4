#include "sona/information_text.h"

#include <algorithm>

#include "sona/sona_engine.h"

namespace kexa {

std::string InformationText(const SonaEngine& engine) {
  return "Sona speech engine " SONA_VERSION ", speaking with eSpeak NG " +
         engine.SynthesizerVersion() + ", voice " + engine.Settings().voice;
}

void CopyZeroTerminated(std::string_view text, std::span<char> buffer) {
  if (buffer.empty()) {
    return;
  }
  std::size_t length = std::min(text.size(), buffer.size() - 1);
  // Back off over continuation bytes (10xxxxxx) to the start of a character.
  if (length < text.size()) {
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
      --length;
    }
  }
  std::copy_n(text.begin(), length, buffer.begin());
  buffer[length] = '\0';
}

}  // namespace kexa
