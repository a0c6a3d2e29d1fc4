#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace kexa {

// What a command no longer needs but leaves for the process's end: a process that ends
// right after the command gives its memory back at once, where freeing a large account
// piece by piece takes as long as reading it. Only for objects whose destruction writes
// nothing (no lock, no file, no settings).
class ProcessLeftovers {
 public:
  template <class T>
  void Keep(std::unique_ptr<T> object) {
    kept_.push_back(std::shared_ptr<void>(std::move(object)));
  }

 private:
  std::vector<std::shared_ptr<void>> kept_;
};

// Keeps the object in leftovers when there are any; otherwise it is freed here.
template <class T>
void LeaveToProcessEnd(ProcessLeftovers* leftovers, std::unique_ptr<T> object) {
  if (leftovers) leftovers->Keep(std::move(object));
}

}  // namespace kexa
