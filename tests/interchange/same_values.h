#pragma once

#include <gtest/gtest.h>

#include "model/transaction.h"

namespace kexa {

// What every export carries back to an import: the amount, pay name, date, memo,
// category, subcategory and cleared mark.
inline void ExpectSameValues(const Transaction& back, const Transaction& sent) {
  EXPECT_EQ(back.amount, sent.amount);
  EXPECT_EQ(back.payee, sent.payee);
  EXPECT_EQ(back.date, sent.date);
  EXPECT_EQ(back.memo, sent.memo);
  EXPECT_EQ(back.category, sent.category);
  EXPECT_EQ(back.subcategory, sent.subcategory);
  EXPECT_EQ(back.IsCleared(), sent.IsCleared());
}

}  // namespace kexa
