// A speech engine library for the loader's tests: it records its calls, and its start
// answers with the hexadecimal number in FAKE_SONA_START_RESULT (0 without it).
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::vector<std::int32_t> calls;
std::intptr_t startWindow = 0;

}  // namespace

extern "C" std::int32_t SonaMain(std::int32_t opcode, std::intptr_t a, std::intptr_t, std::int32_t,
                                 std::int32_t d) {
  calls.push_back(opcode);
  if (opcode != 1) {
    return 0;
  }
  startWindow = d == 1 ? a : 0;
  const char* result = std::getenv("FAKE_SONA_START_RESULT");
  return result != nullptr ? static_cast<std::int32_t>(std::strtoul(result, nullptr, 16)) : 0;
}

extern "C" const std::vector<std::int32_t>* FakeSonaCalls() { return &calls; }

extern "C" std::intptr_t FakeSonaStartWindow() { return startWindow; }

extern "C" void FakeSonaReset() {
  calls.clear();
  startWindow = 0;
}
