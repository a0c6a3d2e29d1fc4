#pragma once

namespace kexa {

// A window driven by the main frame's 50 ms timer. `tick` is the number of ticks before
// this one, so the first tick is 0.
class TickSink {
 public:
  virtual ~TickSink() = default;
  virtual void OnTick(unsigned tick) = 0;
};

}  // namespace kexa
