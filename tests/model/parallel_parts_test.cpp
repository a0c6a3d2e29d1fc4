// Passes in parts on the kept threads.
#include "model/parallel_parts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kexa {
namespace {

// Runs passes of 0 to 12 parts; true when each ran every part exactly once.
bool EveryPartRunsOnce(int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    const std::size_t parts = static_cast<std::size_t>(pass % 13);
    std::vector<std::atomic<int>> runs(parts);
    RunInParts(parts, [&](std::size_t part) { ++runs[part]; });
    for (const std::atomic<int>& count : runs) {
      if (count != 1) return false;
    }
  }
  return true;
}

TEST(ParallelPartsTest, EveryPartRunsOnceAlsoWhenPassesRunAtOnce) {
  EXPECT_TRUE(EveryPartRunsOnce(200));
  std::vector<std::thread> callers;
  std::atomic<int> passed = 0;
  for (int caller = 0; caller < 4; ++caller) {
    callers.emplace_back([&] { passed += EveryPartRunsOnce(200) ? 1 : 0; });
  }
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(passed, 4);
}

TEST(ParallelPartsTest, TheFirstFailureIsRethrownOnceEveryPartHasEnded) {
  std::atomic<int> ended = 0;
  try {
    RunInParts(8, [&](std::size_t part) {
      ++ended;
      if (part == 3 || part == 6) throw std::runtime_error("part " + std::to_string(part));
    });
    ADD_FAILURE() << "nothing thrown";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), "part 3");
  }
  EXPECT_EQ(ended, 8);
}

}  // namespace
}  // namespace kexa
