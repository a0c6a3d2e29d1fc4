// The library's entry point: SonaMain and its opcodes, on the program's user-interface
// thread.
#include <QApplication>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/audio/pulse_audio_stream.h"
#include "sona/sona_api.h"
#include "sona/sona_session.h"
#include "speech/trace_file.h"

namespace kexa {

namespace {

std::unique_ptr<SonaSession>& Session() {
  static std::unique_ptr<SonaSession> session;
  return session;
}

QWidget* WindowArgument(std::intptr_t a) { return reinterpret_cast<QWidget*>(a); }

const char* TextArgument(std::intptr_t a) { return reinterpret_cast<const char*>(a); }

std::unique_ptr<AudioOutput> NewSpeechStream(const AudioFormat& format) {
  PulseAudioStream::Options options;
  options.streamName = "speech";
  options.format = format;
  return std::make_unique<PulseAudioStream>(std::move(options));
}

// The stream SonaPrepare connected, until the engine starts. Once the engine has asked for
// its stream, one connected later is not kept.
struct PreparedStream {
  std::mutex mutex;
  std::unique_ptr<AudioOutput> output;
  AudioFormat format;
  bool asked = false;
};

PreparedStream& Prepared() {
  static PreparedStream prepared;
  return prepared;
}

std::unique_ptr<AudioOutput> SpeechStream(const AudioFormat& format) {
  PreparedStream& prepared = Prepared();
  std::lock_guard lock(prepared.mutex);
  prepared.asked = true;
  if (prepared.output != nullptr && prepared.format == format) {
    return std::move(prepared.output);
  }
  return NewSpeechStream(format);
}

void Prepare() {
  const int sampleRate = EspeakSynthesizer::Start();
  if (sampleRate <= 0) {
    return;
  }
  const AudioFormat format = SonaEngine::OutputFormat(sampleRate);
  std::unique_ptr<AudioOutput> output = NewSpeechStream(format);
  if (!output->Ready()) {
    return;
  }
  PreparedStream& prepared = Prepared();
  std::lock_guard lock(prepared.mutex);
  if (!prepared.asked) {
    prepared.output = std::move(output);
    prepared.format = format;
  }
}

const char* HearingWord(Hearing hearing) {
  switch (hearing) {
    case Hearing::Sounding:
      return "sounding";
    case Hearing::Heard:
      return "heard";
    case Hearing::Cut:
      break;
  }
  return "cut";
}

// With KEXA_TRACE=FILE, "sounding TEXT", "heard TEXT" and "cut TEXT" are appended to the
// program's trace.
HearingLog HearingTrace() {
  const char* path = std::getenv("KEXA_TRACE");
  if (path == nullptr || *path == '\0') {
    return {};
  }
  auto file = std::make_shared<TraceFile>(path);
  return
      [file](Hearing hearing, const std::string& text) { file->Write(HearingWord(hearing), text); };
}

std::int32_t Start(std::intptr_t mainWindow) {
  if (Session() != nullptr) {
    return 0;
  }
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    return kSonaNoApplication;
  }
  Session() = SonaSession::Start(WindowArgument(mainWindow), SpeechStream, VoiceSettingsStore(),
                                 HearingTrace());
  return Session() != nullptr ? 0 : kSonaNoSynthesizer;
}

std::int32_t Call(SonaSession& session, std::int32_t opcode, std::intptr_t a, std::intptr_t b) {
  switch (opcode) {
    case kSonaSpeak:
      if (a == 0) {
        return kSonaFailed;
      }
      session.Speak(TextArgument(a),
                    b == kSonaPosition ? SpeechKind::Position : SpeechKind::Message);
      return 0;
    case kSonaSilence:
      session.Silence();
      return 0;
    case kSonaVoiceDialog:
      session.ShowVoiceDialog(WindowArgument(a));
      return 0;
    case kSonaStartHook:
      session.StartHook();
      return 0;
    case kSonaStopHook:
      session.StopHook();
      return 0;
    case kSonaInformation:
      if (a == 0) {
        return kSonaFailed;
      }
      session.WriteInformation({reinterpret_cast<char*>(a), kSonaInformationSize});
      return 0;
    case kSonaReady:
      session.Prepare();
      return 0;
    case kSonaHelp:
      return a != 0 && session.OpenHelp(QString::fromUtf8(TextArgument(a))) ? 0 : kSonaFailed;
    default:
      return kSonaFailed;
  }
}

}  // namespace

}  // namespace kexa

extern "C" __attribute__((visibility("default"))) void SonaPrepare() { kexa::Prepare(); }

extern "C" __attribute__((visibility("default"))) std::int32_t SonaMain(
    std::int32_t opcode, std::intptr_t a, std::intptr_t b, std::int32_t, std::int32_t) {
  using namespace kexa;
  if (opcode == kSonaStart) {
    return Start(a);
  }
  if (opcode == kSonaShutDown) {
    Session().reset();
    return 0;
  }
  return Session() != nullptr ? Call(*Session(), opcode, a, b) : kSonaFailed;
}
