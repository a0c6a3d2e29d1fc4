#pragma once

#include <vector>

#include "contracts/main_frame_post.h"

namespace kexa {

// Keeps what was posted to the main frame until a test delivers it.
class RecordingFramePost final : public MainFramePost {
 public:
  std::vector<int> recurringPosted;

  void PostRecurringPosted(int count) override { recurringPosted.push_back(count); }
};

}  // namespace kexa
