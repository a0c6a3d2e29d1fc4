#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "platform/braille/brlapi_display.h"
#include "speech/braille_panel.h"

namespace kexa {

class AppServices;
class CKXGridView;
struct Settings;

// Keeps a braille display connected while the BrailleDisplay setting is on: the
// display shows what the program speaks, and its keys go to the active register view.
// Without BRLTTY it tries again now and then and stays silent.
class BrailleLink final : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::seconds kRetryTime{10};

  BrailleLink(AppServices& services, const Settings& settings,
              std::function<CKXGridView*()> activeView);
  ~BrailleLink() override;

 private:
  void Poll();
  void KeepConnected();

  AppServices& services_;
  const Settings& settings_;
  std::function<CKXGridView*()> activeView_;
  BrlapiDisplay display_;
  BraillePanel panel_;
  QTimer timer_;
  BraillePanel::Clock::time_point nextTry_{};
};

}  // namespace kexa
