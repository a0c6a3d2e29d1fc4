#include "platform/fonts/font_config.h"

#include <fontconfig/fontconfig.h>

#include <future>

namespace kexa {

// fontconfig sets up its configuration once per process, safely from any thread.
void PrepareFontConfig() {
  static const std::future<void> prepared = std::async(std::launch::async, [] { FcInit(); });
}

}  // namespace kexa
