#pragma once

#include <cstdint>

#include "checks/clock.h"
#include "checks/date_value.h"

namespace kexa {

// A clock that always shows the same moment: by default noon of 15 June 2024, universal
// time, with no time-zone bias.
class TestClock final : public Clock {
 public:
  explicit TestClock(std::int64_t utcNow = SecondsOfDate(2024, 6, 15) + 12 * 3600,
                     std::int64_t localBias = 0)
      : utcNow_(utcNow), localBias_(localBias) {}

  std::int64_t UtcNow() const override { return utcNow_; }
  std::int64_t LocalBias() const override { return localBias_; }

 private:
  std::int64_t utcNow_;
  std::int64_t localBias_;
};

}  // namespace kexa
