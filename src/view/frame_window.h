#pragma once

namespace kexa {

// A window below the main frame, told what the main frame sends to all of them. A
// window acts on the messages it cares for.
class FrameWindow {
 public:
  virtual ~FrameWindow() = default;
  // Every 50 ms, with the number of ticks before this one.
  virtual void OnTick(unsigned tick) { (void)tick; }
  virtual void OnLayoutChanged() {}
  virtual void OnFontChanged() {}
  virtual void OnWidthsChanged() {}
};

// Sends to every window below the main frame.
class FrameBroadcast {
 public:
  virtual ~FrameBroadcast() = default;
  virtual void SendWidthsChanged() = 0;
};

}  // namespace kexa
