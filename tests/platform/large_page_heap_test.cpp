#include "platform/posix/large_page_heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace kexa {
namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

// The kernel's flags for the mapping that holds address, as /proc/self/smaps gives them.
std::string MappingFlags(std::uintptr_t address) {
  std::ifstream smaps("/proc/self/smaps");
  bool holds = false;
  for (std::string line; std::getline(smaps, line);) {
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> from >> dash >> to && dash == '-')
      holds = from <= address && address < to;
    if (holds && line.starts_with("VmFlags:")) return line;
  }
  return {};
}

// A large block made first, as the account's bytes are, lies on the pages advised as large
// ones, not on the small pages of the heap below its first large page.
TEST(LargePageHeapTest, TheFirstLargeBlockLiesOnLargePages) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The sanitizer's allocator keeps a heap of its own.";
#endif
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  PutHeapOnLargePages();
  void* block = std::malloc(std::size_t{3} << 20);
  ASSERT_NE(block, nullptr);
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t firstLargePage = (before + kLargePage - 1) & ~(kLargePage - 1);
  EXPECT_GE(at + (std::uintptr_t{16} << 10), firstLargePage);
  EXPECT_NE(MappingFlags(at + kLargePage).find(" hg"), std::string::npos);
  std::free(block);
}

}  // namespace
}  // namespace kexa
