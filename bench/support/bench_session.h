#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/font_metrics.h"
#include "contracts/settings.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "model/file_system.h"
#include "speech/app_services.h"
#include "speech/quiet_outputs.h"
#include "speech/speech_engine.h"
#include "speech/status_sink.h"
#include "support/quiet_ui.h"
#include "values/calendar.h"
#include "values/clock.h"
#include "values/date_format.h"
#include "values/date_value.h"
#include "view/ckx_grid_view.h"

namespace kexa {

// Quiet outputs for benchmarks: nothing is heard or shown and the speech engine counts
// what reaches it.
class StillClock final : public Clock {
 public:
  explicit StillClock(std::int64_t now) : now_(now) {}
  std::int64_t UtcNow() const override { return now_; }
  std::int64_t LocalBias() const override { return 0; }

 private:
  std::int64_t now_;
};

class CountingEngine final : public SpeechEngine {
 public:
  int spoken = 0;
  int Speak(const std::string&, SpeechKind) override { return ++spoken; }
  int StartHook() override { return 0; }
  int StopHook() override { return 0; }
  int AfterHookStopped() override { return 0; }
  int AdjustVoice() override { return 0; }
  std::string Information() override { return {}; }
  int OpenHelp() override { return 0; }
};

class StatusBar final : public StatusSink {
 public:
  void ShowMessageText(std::string_view) override {}
};

// Files in memory.
class BenchFiles final : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  FileBytes ReadFileBytes(const std::string& path, std::size_t) override {
    auto found = files.find(path);
    if (found == files.end()) return {std::nullopt, ReadFailure::Unreadable};
    return {found->second, ReadFailure::None};
  }
  WriteResult ReplaceFile(const std::string& path, std::string_view text) override {
    files[path] = std::string(text);
    return WriteResult::Done();
  }
  // No other program writes here: no version to compare, nothing to lock against.
  std::optional<FileStamp> Stamp(const std::string&) override { return std::nullopt; }
  std::unique_ptr<FileLock> LockForWriting(const std::string&) override {
    return std::make_unique<FileLock>();
  }
};

class Metrics final : public FontMetrics {
 public:
  int TextWidth(std::string_view text, const RegisterFont&) const override {
    return static_cast<int>(text.size()) * 7;
  }
  int AverageCharWidth(const RegisterFont&) const override { return 7; }
  int ScreenWidth() const override { return 1920; }
  float TwipsPerPixel() const override { return 15.0f; }
  int VerticalPixelsPerInch() const override { return 96; }
};

// An account document with its register view on quiet outputs, self-voicing on. Today
// is 1 June 2010 unless given.
struct BenchSession {
  explicit BenchSession(std::int64_t today = SecondsOfDate(2010, 6, 1)) : clock(today) {
    services.SetSpeechEngine(&engine);
    services.SetStatusSink(&statusBar);
    services.SetSelfVoicingHook(true);
  }

  // The register holds these transactions, all shown, and the view its first update.
  void FillRegister(std::vector<Transaction> transactions) {
    for (Transaction& t : transactions) {
      t.bank = 0;
      doc.List(kRegisterList).push_back(std::move(t));
    }
    doc.RecomputeBalances();
    view.OnInitialUpdate();
  }

  StillClock clock;
  Calendar calendar{clock, std::string(kDefaultDateFormat)};
  QuietUi ui;
  SilentSoundPlayer sounds;
  NoScreenReaderProbe screenReader;
  CountingEngine engine;
  StatusBar statusBar;
  AppServices services{ui, sounds, screenReader};
  BenchFiles files;
  Settings settings;
  Metrics metrics;
  CKXDoc doc{DocumentContext{calendar, files, ui, services, settings}};
  CKXGridView view{doc, ViewContext{services, ui, calendar, settings, metrics}};
};

}  // namespace kexa
