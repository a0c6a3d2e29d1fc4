#pragma once

namespace kexa {

// The system's flag that a screen reader is running.
class ScreenReaderProbe {
 public:
  virtual ~ScreenReaderProbe() = default;
  virtual bool ScreenReaderRunning() = 0;
};

}  // namespace kexa
