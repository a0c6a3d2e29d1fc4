#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/braille_translator.h"

namespace kexa {

// Braille translation by liblouis on a list of tables, such as
// "en-us-brf.dis,en-ueb-g2.ctb" for contracted English braille as braille ASCII.
// liblouis is not thread-safe: use it from one thread.
class LouisBrailleTranslator final : public BrailleTranslator {
 public:
  // None when the tables cannot be found or compiled.
  static std::unique_ptr<LouisBrailleTranslator> Create(const std::string& tables);
  ~LouisBrailleTranslator() override;

  std::optional<std::string> Translate(std::string_view text) override;

 private:
  explicit LouisBrailleTranslator(std::string tables) : tables_(std::move(tables)) {}

  std::string tables_;
};

}  // namespace kexa
