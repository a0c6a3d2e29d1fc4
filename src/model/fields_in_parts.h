#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "model/parallel_parts.h"

namespace kexa {

// How many fields ForEachField finds in text split at separator.
std::size_t FieldCount(std::string_view text, char separator);

// The text in about `parts` parts of whole fields, each but the last ending with separator.
std::vector<std::string_view> FieldParts(std::string_view text, char separator, std::size_t parts);

// What the fields of a text read in parts gave: the items kept, in order, and what each part
// read found, up to the first part whose fields stopped being read.
template <typename Item, typename Found>
struct FieldsRead {
  std::vector<Item> items;
  std::vector<Found> parts;
};

// Reads the fields of text split at separator in parts, each on a thread of its own:
// readPart(partText, slots, keep) reads the fields of partText into as many slots, sets
// keep[i] for each slot to keep and gives what it found, whose `stop` is set when the fields
// from that one on are not to be read. The slots left are then closed up.
template <typename Item, typename Found, typename ReadPart>
FieldsRead<Item, Found> ReadFieldsInParts(std::string_view text, char separator,
                                          ReadPart&& readPart) {
  const std::vector<std::string_view> parts = FieldParts(text, separator, PartsFor(text.size()));
  std::vector<std::size_t> firsts(parts.size());
  std::size_t fields = 0;
  for (std::size_t part = 0; part < parts.size(); ++part) {
    firsts[part] = fields;
    fields += FieldCount(parts[part], separator);
  }
  std::vector<Item> slots(fields);
  std::vector<char> keep(fields);
  FieldsRead<Item, Found> read;
  read.parts.resize(parts.size());
  RunInParts(parts.size(), [&](std::size_t part) {
    read.parts[part] =
        readPart(parts[part], slots.data() + firsts[part], keep.data() + firsts[part]);
  });
  std::size_t end = fields;
  for (std::size_t part = 0; part < parts.size(); ++part) {
    if (!read.parts[part].stop) continue;
    end = firsts[part] + *read.parts[part].stop;
    read.parts.resize(part + 1);
    break;
  }
  std::size_t kept = 0;
  for (std::size_t slot = 0; slot < end; ++slot) {
    if (keep[slot] == 0) continue;
    if (kept != slot) slots[kept] = std::move(slots[slot]);
    ++kept;
  }
  slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(kept), slots.end());
  read.items = std::move(slots);
  return read;
}

}  // namespace kexa
