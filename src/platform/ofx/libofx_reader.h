#pragma once

#include "interchange/ofx_reader.h"

namespace kexa {

// OFX, QFX and OFC files read by libofx. libofx reads from a path and talks on standard
// error: it is given a private copy of the file in the form LibofxInputText makes, its
// messages are off, and what it hands back is checked before it is used.
class LibofxReader final : public OfxReader {
 public:
  std::optional<OfxStatements> Read(std::string_view bytes) override;
};

}  // namespace kexa
