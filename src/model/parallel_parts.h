#pragma once

#include <cstddef>
#include <functional>

namespace kexa {

// How many parts a pass over `bytes` bytes is split into: one for a small text, more for a
// larger one, no more than the machine runs at once.
std::size_t PartsFor(std::size_t bytes);

// Runs work(part) for each part from 0 to parts - 1: part 0 on the calling thread, the others
// on threads of their own (on the calling thread when no thread can be started). Returns once
// every part has ended; then rethrows the exception of the first part that threw one.
void RunInParts(std::size_t parts, const std::function<void(std::size_t part)>& work);

}  // namespace kexa
