#include "platform/speech/speech_engine_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <future>
#include <system_error>
#include <utility>

namespace kexa {

namespace {

std::string StartFailedMessage(std::int32_t code) {
  char message[64];
  std::snprintf(message, sizeof message, "Error starting SONA.\nError code = %08x",
                static_cast<unsigned>(code));
  return message;
}

bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::filesystem::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

void* OpenLibrary(const std::vector<std::filesystem::path>& locations) {
  // The library uses Qt and threads of its own: it stays mapped after dlclose.
  for (const std::filesystem::path& location : locations) {
    if (void* handle = dlopen(location.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
      return handle;
    }
  }
  return nullptr;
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
    void* handle = OpenLibrary(locations);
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
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  std::vector<std::filesystem::path> locations;
  if (error) {
    return locations;
  }
  locations.push_back(
      (program.parent_path() / KEXA_SONA_FROM_PROGRAM / kSonaLibraryFileName).lexically_normal());
  if (Inside(program, KEXA_BUILD_TREE)) {
    locations.push_back(std::filesystem::path(KEXA_SONA_BUILD_DIR) / kSonaLibraryFileName);
  }
  return locations;
}

SpeechEngineLibrary::SpeechEngineLibrary(std::vector<std::filesystem::path> locations)
    : locations_(std::move(locations)) {}

SpeechEngineLibrary::~SpeechEngineLibrary() { Unload(); }

std::optional<std::string> SpeechEngineLibrary::Load(std::intptr_t mainWindow) {
  Unload();
  handle_ = OpenLibrary(locations_);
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
