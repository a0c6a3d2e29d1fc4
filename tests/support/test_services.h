#pragma once

#include "speech/app_services.h"
#include "support/scripted_ui.h"
#include "support/speech_doubles.h"
#include "support/transcript.h"

namespace kexa {

// AppServices wired to recording doubles, with an engine, a recorder object and a main
// window's status bar present; no screen reader runs and the hook is off.
struct TestServices {
  TestServices() {
    services.SetSpeechEngine(&engine);
    services.SetRecorder(&recorder);
    services.SetStatusSink(&statusBar);
    services.SetTrace(&transcript);
  }

  Transcript transcript;
  ScriptedUi ui{transcript};
  RecordingSpeechEngine engine;
  RecordingSoundPlayer sounds;
  RecordingRecorder recorder;
  RecordingStatusSink statusBar;
  FakeScreenReader screenReader;
  AppServices services{ui, sounds, screenReader};
};

}  // namespace kexa
