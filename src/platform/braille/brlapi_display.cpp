#include "platform/braille/brlapi_display.h"

#include <brlapi.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace kexa {

namespace {

std::optional<BrailleKey> KeyForCommand(brlapi_keyCode_t code) {
  const brlapi_keyCode_t argument = code & BRLAPI_KEY_CMD_ARG_MASK;
  if ((code & BRLAPI_KEY_CMD_BLK_MASK) == BRLAPI_KEY_CMD_ROUTE) {
    return BrailleKey{BrailleKeyKind::Route, static_cast<int>(argument)};
  }
  switch (code & BRLAPI_KEY_CODE_MASK) {
    case BRLAPI_KEY_CMD_FWINLT:
      return BrailleKey{BrailleKeyKind::PanLeft};
    case BRLAPI_KEY_CMD_FWINRT:
      return BrailleKey{BrailleKeyKind::PanRight};
    case BRLAPI_KEY_CMD_LNUP:
      return BrailleKey{BrailleKeyKind::Up};
    case BRLAPI_KEY_CMD_LNDN:
      return BrailleKey{BrailleKeyKind::Down};
    case BRLAPI_KEY_CMD_CHRLT:
      return BrailleKey{BrailleKeyKind::Left};
    case BRLAPI_KEY_CMD_CHRRT:
      return BrailleKey{BrailleKeyKind::Right};
    default:
      return std::nullopt;
  }
}

std::optional<BrailleKey> KeyForSymbol(brlapi_keyCode_t code) {
  switch (code & BRLAPI_KEY_CODE_MASK) {
    case BRLAPI_KEY_SYM_UP:
      return BrailleKey{BrailleKeyKind::Up};
    case BRLAPI_KEY_SYM_DOWN:
      return BrailleKey{BrailleKeyKind::Down};
    case BRLAPI_KEY_SYM_LEFT:
      return BrailleKey{BrailleKeyKind::Left};
    case BRLAPI_KEY_SYM_RIGHT:
      return BrailleKey{BrailleKeyKind::Right};
    default:
      return std::nullopt;
  }
}

}  // namespace

struct BrlapiDisplay::Handle {
  std::vector<unsigned char> bytes = std::vector<unsigned char>(brlapi_getHandleSize());
  brlapi_handle_t* get() { return reinterpret_cast<brlapi_handle_t*>(bytes.data()); }
};

BrlapiDisplay::BrlapiDisplay() : handle_(std::make_unique<Handle>()) {}

BrlapiDisplay::~BrlapiDisplay() { Disconnect(); }

bool BrlapiDisplay::Connect() {
  if (connected_) return true;
  brlapi_handle_t* handle = handle_->get();
  if (brlapi__openConnection(handle, nullptr, nullptr) < 0) return false;
  unsigned x = 0;
  unsigned y = 0;
  const bool taken = brlapi__getDisplaySize(handle, &x, &y) == 0 && x > 0 &&
                     (brlapi__enterTtyModeWithPath(handle, nullptr, 0, nullptr) >= 0 ||
                      brlapi__enterTtyMode(handle, BRLAPI_TTY_DEFAULT, nullptr) >= 0);
  if (!taken) {
    brlapi__closeConnection(handle);
    return false;
  }
  brlapi__acceptAllKeys(handle);
  width_ = static_cast<int>(x);
  connected_ = true;
  return true;
}

void BrlapiDisplay::Disconnect() {
  if (!connected_) return;
  brlapi__leaveTtyMode(handle_->get());
  brlapi__closeConnection(handle_->get());
  connected_ = false;
  width_ = 0;
}

void BrlapiDisplay::Write(std::string_view text) {
  if (!connected_) return;
  const std::string shown(text);
  if (brlapi__writeText(handle_->get(), BRLAPI_CURSOR_OFF, shown.c_str()) < 0) Disconnect();
}

std::optional<BrailleKey> BrlapiDisplay::ReadKey() {
  while (connected_) {
    brlapi_keyCode_t code = 0;
    const int read = brlapi__readKey(handle_->get(), 0, &code);
    if (read < 0) Disconnect();
    if (read <= 0) return std::nullopt;
    const bool command = (code & BRLAPI_KEY_TYPE_MASK) == BRLAPI_KEY_TYPE_CMD;
    std::optional<BrailleKey> found = command ? KeyForCommand(code) : KeyForSymbol(code);
    if (found) return found;
  }
  return std::nullopt;
}

}  // namespace kexa
