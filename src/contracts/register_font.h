#pragma once

#include <cstdint>
#include <string>

namespace kexa {

// The font of the register grids, as the settings keep it.
struct RegisterFont {
  std::string faceName = "Clarent";  // at most 30 characters are read back
  int height = -10;                  // in logical units; below zero the character height
  int weight = 400;
  std::uint8_t italic = 0;
  std::uint8_t charSet = 0;

  friend bool operator==(const RegisterFont&, const RegisterFont&) = default;
};

}  // namespace kexa
