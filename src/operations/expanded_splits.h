#pragma once

#include <span>

#include "model/split_folding.h"

namespace kexa {

class CKXDoc;

// Replaces every split transaction of the register by one line per split item; each track
// keeps pointing at the same transaction. When the lines would not fit, the register is
// folded again and false returned.
bool ExpandAll(CKXDoc& doc, std::span<int> tracks);
inline bool ExpandAll(CKXDoc& doc, int& track) { return ExpandAll(doc, {&track, 1}); }
// The first line of the group a register row belongs to.
int GroupStart(const CKXDoc& doc, int index);

// F6 with the current register transaction: expands, or folds when expanded.
void ExpandSplits(CKXDoc& doc, int current);
void FoldSplits(CKXDoc& doc, int current);

}  // namespace kexa
