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
// Left on small pages below the first large one: the free top's first bytes, so that a
// small command need not fault in a large page.
constexpr std::size_t kSmallPageRange = 16 << 10;

// The block that fills the heap below its first large page.
void* volatile smallPages = nullptr;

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
  const auto freeTop = reinterpret_cast<std::uintptr_t>(grown);
  std::free(grown);
  const std::uintptr_t start = LargePageAbove(before);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (end <= start) return;
  madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  // The heap below the first large page would be small pages, up to 512 faults for what
  // is made first (the account's bytes): a block kept to the end, never touched, fills
  // it, so what is made next is on large pages.
  if (freeTop < start && start - freeTop > kSmallPageRange)
    smallPages = std::malloc(start - freeTop - kSmallPageRange);
}

void GiveBackFreedPages() { malloc_trim(0); }

}  // namespace kexa
