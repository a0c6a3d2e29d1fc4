#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sona/sona_api.h"

namespace kexa {

// The speech engine's library and entry point, loaded with dlopen: LoadSpeechEngine,
// UnloadSpeechEngine and CallSpeechEngine.
class SpeechEngineLibrary {
 public:
  // Where the library is looked for, in order: the install tree beside the running
  // program, then the build tree when the program runs from it.
  static std::vector<std::filesystem::path> DefaultLocations();

  // Loads the library on a thread of its own and has it start its synthesizer and connect
  // its stream there, while the program makes its application and reads its files; Load
  // takes what is ready by then and never waits for a slow sound server. Once, at the very
  // start.
  static void Prepare(std::vector<std::filesystem::path> locations = DefaultLocations());

  explicit SpeechEngineLibrary(std::vector<std::filesystem::path> locations = DefaultLocations());
  ~SpeechEngineLibrary();
  SpeechEngineLibrary(const SpeechEngineLibrary&) = delete;
  SpeechEngineLibrary& operator=(const SpeechEngineLibrary&) = delete;

  // Loads the library, finds SonaMain, starts the engine for `mainWindow` and tells it the
  // program is ready. Nothing when it worked, else the message to show; the library is
  // unloaded again then.
  std::optional<std::string> Load(std::intptr_t mainWindow);
  // Shuts the engine down and unloads the library.
  void Unload();
  // SonaMain's result, or -1 when the library is not loaded.
  std::int32_t Call(std::int32_t opcode, std::intptr_t a = 0, std::intptr_t b = 0,
                    std::int32_t c = 0, std::int32_t d = 0) const;
  bool Loaded() const { return entryPoint_ != nullptr; }

 private:
  std::vector<std::filesystem::path> locations_;
  void* handle_ = nullptr;
  SonaEntryPoint entryPoint_ = nullptr;
};

}  // namespace kexa
