#include "model/parallel_parts.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace kexa {

namespace {

// A part about what a thread reads in a millisecond: a smaller one costs more to start than
// it saves.
constexpr std::size_t kPartBytes = 128 * 1024;
constexpr std::size_t kMostParts = 12;

}  // namespace

std::size_t PartsFor(std::size_t bytes) {
  // Asked once: each ask reads a file of the system's.
  static const std::size_t cores = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
  return std::clamp<std::size_t>(bytes / kPartBytes, 1, std::min(cores, kMostParts));
}

void RunInParts(std::size_t parts, const std::function<void(std::size_t part)>& work) {
  if (parts == 0) return;
  std::vector<std::exception_ptr> failures(parts);
  auto run = [&](std::size_t part) {
    try {
      work(part);
    } catch (...) {
      failures[part] = std::current_exception();
    }
  };
  std::vector<std::jthread> threads;
  std::vector<std::size_t> waiting;
  threads.reserve(parts);
  waiting.reserve(parts);
  for (std::size_t part = 1; part < parts; ++part) {
    try {
      threads.emplace_back(run, part);
    } catch (const std::system_error&) {
      waiting.push_back(part);
    }
  }
  run(0);
  for (std::size_t part : waiting) run(part);
  threads.clear();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace kexa
