#pragma once

#include <cstdint>

#include "values/clock.h"

namespace kexa::test {

// A clock standing still at a given universal time, in a time zone of a given bias.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(std::int64_t utcNow = 1704067200 /* 2024-01-01 */, std::int64_t bias = 0)
      : utcNow_(utcNow), bias_(bias) {}
  std::int64_t UtcNow() const override { return utcNow_; }
  std::int64_t LocalBias() const override { return bias_; }
  void Set(std::int64_t utcNow) { utcNow_ = utcNow; }

 private:
  std::int64_t utcNow_;
  std::int64_t bias_;
};

}  // namespace kexa::test
