#include "platform/posix/large_page_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace kexa {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr int kHeapReserve = 64 << 20;
constexpr int kLargestHeapBlock = 256 << 20;

std::uintptr_t LargePageAbove(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  return (at + kLargePage - 1) & ~(kLargePage - 1);
}

}  // namespace

void PutHeapOnLargePages() {
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TOP_PAD, kHeapReserve);
  const void* before = sbrk(0);
  // A block larger than the heap's free top makes it grow by the reserve at once; the
  // range is then advised while no page of it is touched.
  void* volatile grown = std::malloc(std::size_t{1} << 20);
  std::free(grown);
  const std::uintptr_t start = LargePageAbove(before);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

void GiveBackFreedPages() { malloc_trim(0); }

}  // namespace kexa
