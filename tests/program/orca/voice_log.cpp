// Preloaded into the program by the Orca session: logs each text the program's own voice
// (espeak-ng inside the speech engine library) is asked to synthesize, with the time, to
// $KEXA_VOICE_LOG, then hands it on to the real espeak_Synth.
#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

using Synth = espeak_ERROR (*)(const void*, size_t, unsigned int, espeak_POSITION_TYPE,
                               unsigned int, unsigned int, unsigned int*, void*);

// The engine's library is loaded without RTLD_GLOBAL: ask the loaded espeak-ng itself.
Synth RealSynth() {
  void* next = dlsym(RTLD_NEXT, "espeak_Synth");
  if (next == nullptr) {
    if (void* library = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_NOLOAD)) {
      next = dlsym(library, "espeak_Synth");
    }
  }
  return reinterpret_cast<Synth>(next);
}

void Log(const void* text, size_t size) {
  const char* path = std::getenv("KEXA_VOICE_LOG");
  if (path == nullptr || text == nullptr) return;
  std::string line(static_cast<const char*>(text), size);
  line.resize(line.find('\0') == std::string::npos ? line.size() : line.find('\0'));
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  if (std::FILE* log = std::fopen(path, "a")) {
    std::fprintf(log, "%.6f %s\n", now, line.c_str());
    std::fclose(log);
  }
}

}  // namespace

extern "C" espeak_ERROR espeak_Synth(const void* text, size_t size, unsigned int position,
                                     espeak_POSITION_TYPE positionType, unsigned int endPosition,
                                     unsigned int flags, unsigned int* identifier, void* userData) {
  static const Synth real = RealSynth();
  Log(text, size);
  if (real == nullptr) return EE_INTERNAL_ERROR;
  return real(text, size, position, positionType, endPosition, flags, identifier, userData);
}
