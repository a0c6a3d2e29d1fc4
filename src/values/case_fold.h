#pragma once

#include <string>
#include <string_view>

namespace kexa {

// Letter case folded the simple (one code point to one) way for the Latin, Greek,
// Cyrillic, Georgian, Coptic and full-width letters: FoldCase('Ä') == 'ä', 'Σ' and 'ς'
// both give 'σ'. Other code points stay as they are.
char32_t FoldCase(char32_t code);

// UTF-8 text with every character folded; bytes that are not valid UTF-8 are kept.
std::string FoldCase(std::string_view text);

// Compares UTF-8 texts by their folded code points: below zero, zero or above zero.
int CompareIgnoringCase(std::string_view a, std::string_view b);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kexa
