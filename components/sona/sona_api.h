#pragma once

#include <cstddef>
#include <cstdint>

// The speech engine library's one entry point and its calls, shared by the library and
// the program that loads it.
namespace kexa {

// SonaMain(opcode, a, b, c, d): `a` and `b` are pointer-sized, the rest 32-bit.
using SonaEntryPoint = std::int32_t (*)(std::int32_t opcode, std::intptr_t a, std::intptr_t b,
                                        std::int32_t c, std::int32_t d);

inline constexpr char kSonaEntryPointName[] = "SonaMain";
// SonaPrepare(): starts the synthesizer and connects the speech stream, on any thread and
// before the program's application exists, so that kSonaStart finds them ready.
using SonaPrepareEntryPoint = void (*)();
inline constexpr char kSonaPrepareName[] = "SonaPrepare";
inline constexpr char kSonaLibraryFileName[] = "libsona.so";

enum SonaOpcode : std::int32_t {
  kSonaStart = 1,         // a: the main window (QWidget*); 0 = started, else an error code
  kSonaShutDown = 2,      // before the library is unloaded
  kSonaSpeak = 3,         // a: UTF-8 text, b: kSonaPosition or 0; see SonaSession::Speak
  kSonaSilence = 4,       // stops speaking
  kSonaVoiceDialog = 5,   // a: the parent window, or 0
  kSonaStartHook = 8,     // self-voicing of menus and dialogs; 0 = started
  kSonaStopHook = 9,      //
  kSonaInformation = 17,  // a: a buffer of kSonaInformationSize bytes for the engine's text
  kSonaReady = 28,        // the program is up: open the audio stream
  kSonaHelp = 38,         // a: the manual's folder (UTF-8); non-zero = no manual there
};

inline constexpr std::size_t kSonaInformationSize = 512;

// kSonaSpeak's b for a text that tells the cursor's position; 0 for a message.
inline constexpr std::intptr_t kSonaPosition = 1;

// Results other than 0.
inline constexpr std::int32_t kSonaFailed = -1;
inline constexpr std::int32_t kSonaNoApplication = 0x5301;
inline constexpr std::int32_t kSonaNoSynthesizer = 0x5302;

// A widget (and everything inside it) with this dynamic property set to true speaks for
// itself: the self-voicing hook stays silent there.
inline constexpr char kSonaSelfVoicedProperty[] = "sonaSelfVoiced";

// The manual's start page inside the folder given to kSonaHelp.
inline constexpr char kSonaManualFileName[] = "index.html";

}  // namespace kexa
