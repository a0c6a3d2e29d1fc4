#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "speech/braille_display.h"

namespace kexa {

// A display of `width` cells that keeps every text written and hands out queued keys.
class FakeBrailleDisplay final : public BrailleDisplay {
 public:
  explicit FakeBrailleDisplay(int width) : width_(width) {}
  int Width() const override { return width_; }
  void Write(std::string_view text) override { written.emplace_back(text); }
  std::optional<BrailleKey> ReadKey() override {
    if (keys.empty()) return std::nullopt;
    BrailleKey key = keys.front();
    keys.pop_front();
    return key;
  }
  const std::string& Shown() const { return written.back(); }

  std::vector<std::string> written;
  std::deque<BrailleKey> keys;

 private:
  int width_;
};

}  // namespace kexa
