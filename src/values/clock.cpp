#include "values/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "values/date_value.h"

namespace kexa {

std::int64_t SystemClock::UtcNow() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::LocalBias() const {
  std::time_t now = static_cast<std::time_t>(UtcNow());
  // localtime's result is shared by every thread; records are read on several.
  static std::mutex shared;
  std::tm local;
  {
    const std::lock_guard lock(shared);
    local = *std::localtime(&now);
  }
  std::int64_t localSeconds = SecondsOfDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                              local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return static_cast<std::int64_t>(now) - localSeconds;
}

}  // namespace kexa
