#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "speech/braille_display.h"

namespace kexa {

// A braille display through BrlAPI and a running BRLTTY, which translates the text to
// contracted or computer braille as the user set it. The server is the one BRLAPI_HOST
// names, else the local one.
class BrlapiDisplay final : public BrailleDisplay {
 public:
  BrlapiDisplay();
  ~BrlapiDisplay() override;
  BrlapiDisplay(const BrlapiDisplay&) = delete;
  BrlapiDisplay& operator=(const BrlapiDisplay&) = delete;

  // Connects and takes the display for this program's window; false when no server
  // answers (a local one refuses at once).
  bool Connect();
  void Disconnect();
  bool Connected() const { return connected_; }

  int Width() const override { return width_; }
  void Write(std::string_view text) override;
  // A key of the display; the connection is dropped when the server has gone.
  std::optional<BrailleKey> ReadKey() override;

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
  bool connected_ = false;
  int width_ = 0;
};

}  // namespace kexa
