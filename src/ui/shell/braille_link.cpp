#include "ui/shell/braille_link.h"

#include "contracts/settings.h"
#include "speech/app_services.h"
#include "view/ckx_grid_view.h"

namespace kexa {

namespace {

constexpr int kPollMilliseconds = 50;

}  // namespace

BrailleLink::BrailleLink(AppServices& services, const Settings& settings,
                         std::function<CKXGridView*()> activeView)
    : services_(services), settings_(settings), activeView_(std::move(activeView)) {
  services_.SetBraillePanel(&panel_);
  connect(&timer_, &QTimer::timeout, this, &BrailleLink::Poll);
  timer_.start(kPollMilliseconds);
  Poll();
}

BrailleLink::~BrailleLink() { services_.SetBraillePanel(nullptr); }

void BrailleLink::KeepConnected() {
  const bool wanted = settings_.brailleDisplay != 0;
  if (!wanted && display_.Connected()) {
    display_.Disconnect();
    panel_.SetDisplay(nullptr);
  }
  if (!wanted || display_.Connected()) return;
  const auto now = BraillePanel::Clock::now();
  if (now < nextTry_) return;
  nextTry_ = now + kRetryTime;
  if (display_.Connect()) panel_.SetDisplay(&display_);
}

void BrailleLink::Poll() {
  KeepConnected();
  if (!display_.Connected()) return;
  panel_.Tick(BraillePanel::Clock::now());
  while (std::optional<BrailleKey> key = display_.ReadKey()) {
    if (CKXGridView* view = activeView_()) view->BrailleKeyPressed(*key, panel_);
  }
  if (!display_.Connected()) {
    panel_.SetDisplay(nullptr);
    nextTry_ = BraillePanel::Clock::now() + kRetryTime;
  }
}

}  // namespace kexa
