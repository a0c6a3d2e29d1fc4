#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kexa {

class SonaEngine;

// The engine's text for the About box: its version, the synthesizer's and the voice.
std::string InformationText(const SonaEngine& engine);

// As much of `text` as fits before a zero in `buffer`, never cutting a UTF-8 character.
void CopyZeroTerminated(std::string_view text, std::span<char> buffer);

}  // namespace kexa
