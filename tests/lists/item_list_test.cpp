#include "lists/item_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kexa {
namespace {

using ::testing::ElementsAre;

TEST(ItemListTest, StoresEachTextOnceInOrderOfAddition) {
  ItemList list({"ATM", "Deposit"});
  EXPECT_TRUE(list.StoreItem("deposit"));
  EXPECT_TRUE(list.StoreItem("Card"));
  EXPECT_TRUE(list.StoreItem("CARD"));
  EXPECT_THAT(list.Items(), ElementsAre("ATM", "Deposit", "Card"));
  list.DeleteItem(0);
  list.DeleteItem(-1);
  EXPECT_THAT(list.Items(), ElementsAre("Deposit", "Card"));
}

}  // namespace
}  // namespace kexa
