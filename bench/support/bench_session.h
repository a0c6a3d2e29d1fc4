#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_services.h"
#include "app/settings.h"
#include "app/ui.h"
#include "checks/calendar.h"
#include "checks/clock.h"
#include "checks/date_format.h"
#include "checks/date_value.h"
#include "model/ckx_doc.h"
#include "model/file_system.h"
#include "speech/screen_reader_probe.h"
#include "speech/sound_player.h"
#include "speech/speech_engine.h"
#include "speech/status_sink.h"
#include "view/ckx_grid_view.h"
#include "view/font_metrics.h"

namespace kexa {

// Quiet outputs for benchmarks: nothing is heard or shown, the speech engine counts what
// reaches it, and every dialog is cancelled.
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
  int Speak(const std::string&) override { return ++spoken; }
  int StartHook() override { return 0; }
  int StopHook() override { return 0; }
  int AfterHookStopped() override { return 0; }
};

class SilentSounds final : public SoundPlayer {
 public:
  void Play(std::string_view, bool) override {}
};

class NoScreenReader final : public ScreenReaderProbe {
 public:
  bool ScreenReaderRunning() override { return false; }
};

class StatusBar final : public StatusSink {
 public:
  void ShowMessageText(std::string_view) override {}
};

class QuietUi final : public Ui {
 public:
  MessageAnswer ShowMessageBox(const MessageBoxRequest&) override { return MessageAnswer::Ok; }
  void Beep() override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  std::vector<std::string> ShowOpenDialog(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest&) override { return {}; }
  bool EditAccountProperties(AccountProperties&) override { return false; }
  std::optional<TransactionEntry> ShowTransactionDialog(const TransactionDialogRequest&) override {
    return {};
  }
  std::optional<SplitDialogResult> ShowSplitDialog(const SplitDialogRequest&) override {
    return {};
  }
  std::optional<RecurrenceDialogValues> ShowRecurrenceDialog(
      const RecurrenceDialogValues&) override {
    return {};
  }
  FindDialogResult ShowFindDialog(const std::string&) override { return {}; }
  std::optional<std::string> ShowFindDateDialog(const FindDateRequest&) override { return {}; }
  std::optional<DateRangeTexts> ShowDateRangeDialog() override { return {}; }
  std::optional<std::size_t> ShowSelectAccountDialog(const SelectAccountRequest&) override {
    return {};
  }
};

// Files in memory.
class BenchFiles final : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  std::optional<std::string> ReadFile(const std::string& path) override {
    auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  bool ReplaceFile(const std::string& path, std::string_view text) override {
    files[path] = std::string(text);
    return true;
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
    doc.RecomputeBalances(kBothLists);
    view.OnInitialUpdate();
  }

  StillClock clock;
  Calendar calendar{clock, std::string(kDefaultDateFormat)};
  QuietUi ui;
  SilentSounds sounds;
  NoScreenReader screenReader;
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
