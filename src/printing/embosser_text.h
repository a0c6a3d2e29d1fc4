#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "contracts/settings.h"
#include "model/date_position.h"

namespace kexa {

class Calendar;

// The braille of a text; the empty text when it cannot be translated.
using BrailleTranslate = std::function<std::string(std::string_view)>;

// The text an embosser is sent for these transactions, laid out on its cell grid: per
// transaction a first line of amount, running balance, date and cleared mark, then the
// pay name, item and memo in braille, entries kept whole on a page, pages ended by form
// feeds. Lines end in CR LF. Throws std::bad_alloc when the text finds no memory.
std::string EmbosserText(const TransactionList& printList, const EmbosserPageGeometry& geometry,
                         const Calendar& calendar, const BrailleTranslate& translate);

}  // namespace kexa
