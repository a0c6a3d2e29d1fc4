#pragma once

#include <cstdint>

namespace kexa {

// Where the current time comes from; tests give a fixed one.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1970-01-01 00:00 universal time.
  virtual std::int64_t UtcNow() const = 0;
  // Seconds to add to local time to get universal time, as in force now.
  virtual std::int64_t LocalBias() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t UtcNow() const override;
  std::int64_t LocalBias() const override;
};

}  // namespace kexa
