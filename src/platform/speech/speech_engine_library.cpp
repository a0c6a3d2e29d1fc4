#include "platform/speech/speech_engine_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <future>
#include <utility>

#include "platform/speech/program_library.h"

namespace kexa {

namespace {

std::string StartFailedMessage(std::int32_t code) {
  char message[64];
  std::snprintf(message, sizeof message, "Error starting SONA.\nError code = %08x",
                static_cast<unsigned>(code));
  return message;
}

std::future<void>& Preparation() {
  static std::future<void> preparation;
  return preparation;
}

}  // namespace

void SpeechEngineLibrary::Prepare(std::vector<std::filesystem::path> locations) {
  if (Preparation().valid()) {
    return;
  }
  Preparation() = std::async(std::launch::async, [locations = std::move(locations)] {
    void* handle = OpenProgramLibrary(locations);
    if (handle == nullptr) {
      return;
    }
    if (auto prepare = reinterpret_cast<SonaPrepareEntryPoint>(dlsym(handle, kSonaPrepareName))) {
      prepare();
    }
    dlclose(handle);
  });
}

std::vector<std::filesystem::path> SpeechEngineLibrary::DefaultLocations() {
  return ProgramLibraryLocations(kSonaLibraryFileName);
}

SpeechEngineLibrary::SpeechEngineLibrary(std::vector<std::filesystem::path> locations)
    : locations_(std::move(locations)) {}

SpeechEngineLibrary::~SpeechEngineLibrary() { Unload(); }

std::optional<std::string> SpeechEngineLibrary::Load(std::intptr_t mainWindow) {
  Unload();
  handle_ = OpenProgramLibrary(locations_);
  if (handle_ == nullptr) {
    return "Unable to load SONA.\nPlease reinstall the program.";
  }
  entryPoint_ = reinterpret_cast<SonaEntryPoint>(dlsym(handle_, kSonaEntryPointName));
  if (entryPoint_ == nullptr) {
    Unload();
    return "SONA GetProcAddress failed.";
  }
  const std::int32_t started = Call(kSonaStart, mainWindow, 0, 0, 1);
  if (started != 0) {
    Unload();
    return StartFailedMessage(started);
  }
  Call(kSonaReady);
  return std::nullopt;
}

void SpeechEngineLibrary::Unload() {
  if (entryPoint_ != nullptr) {
    Call(kSonaShutDown);
    entryPoint_ = nullptr;
  }
  if (handle_ != nullptr) {
    dlclose(handle_);
    handle_ = nullptr;
  }
}

std::int32_t SpeechEngineLibrary::Call(std::int32_t opcode, std::intptr_t a, std::intptr_t b,
                                       std::int32_t c, std::int32_t d) const {
  return entryPoint_ != nullptr ? entryPoint_(opcode, a, b, c, d) : kSonaFailed;
}

}  // namespace kexa
