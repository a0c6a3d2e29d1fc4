#include "contracts/column_layout_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kexa {
namespace {

using ::testing::ElementsAre;

ColumnLayout AmountHiddenAtTheEnd() {
  return ColumnLayout({1, 2, 3, 4, 5, 6, 7, 8, static_cast<std::int32_t>(0x80000000u)});
}

TEST(ColumnLayoutEditorTest, ListsEveryColumnWithItsStateAndSelectsTheFirst) {
  ColumnLayoutEditor editor(
      ColumnLayout({8, 1, 2, 3, 4, 5, 6, 7, static_cast<std::int32_t>(0x80000000u)}));
  EXPECT_THAT(editor.Lines(),
              ElementsAre("Balance - ON", "Pay Name - ON", "Date - ON", "Item - ON", "Memo - ON",
                          "Category - ON", "Subcategory - ON", "Status - ON", "Amount - OFF"));
  EXPECT_EQ(editor.Selected(), 0);
  EXPECT_FALSE(editor.Changed());
}

TEST(ColumnLayoutEditorTest, AmountCanBeSwitchedOnButNeverOff) {
  ColumnLayoutEditor shown{ColumnLayout()};
  EXPECT_FALSE(shown.Toggle());
  EXPECT_EQ(shown.Lines()[0], "Amount - ON");
  EXPECT_FALSE(shown.Changed());

  ColumnLayoutEditor hidden(AmountHiddenAtTheEnd());
  hidden.Select(8);
  EXPECT_TRUE(hidden.Toggle());
  EXPECT_EQ(hidden.Lines()[8], "Amount - ON");
  EXPECT_FALSE(hidden.Toggle());
  EXPECT_EQ(hidden.Lines()[8], "Amount - ON");
}

TEST(ColumnLayoutEditorTest, OtherColumnsSwitchOffAndOnAndLeaveTheVisibleList) {
  ColumnLayoutEditor editor{ColumnLayout()};
  editor.Select(4);
  EXPECT_TRUE(editor.Toggle());
  EXPECT_EQ(editor.Lines()[4], "Memo - OFF");
  EXPECT_TRUE(editor.Changed());
  EXPECT_THAT(
      editor.Layout().VisibleColumns(),
      ElementsAre(ColumnId::Amount, ColumnId::PayName, ColumnId::Date, ColumnId::Item,
                  ColumnId::Category, ColumnId::Subcategory, ColumnId::Status, ColumnId::Balance));
}

TEST(ColumnLayoutEditorTest, MovesAreOfferedOnlyWhereTheLineCanGo) {
  ColumnLayoutEditor editor{ColumnLayout()};
  EXPECT_FALSE(editor.CanMoveUp());
  EXPECT_TRUE(editor.CanMoveDown());
  editor.MoveUp();
  EXPECT_FALSE(editor.Changed());

  editor.MoveDown();
  EXPECT_EQ(editor.Selected(), 1);
  EXPECT_EQ(editor.Lines()[1], "Amount - ON");
  EXPECT_EQ(editor.Lines()[0], "Pay Name - ON");
  EXPECT_TRUE(editor.CanMoveUp());
  EXPECT_TRUE(editor.Changed());

  editor.Select(8);
  EXPECT_FALSE(editor.CanMoveDown());
  editor.MoveUp();
  EXPECT_EQ(editor.Selected(), 7);
  EXPECT_EQ(editor.Lines()[7], "Balance - ON");
}

TEST(ColumnLayoutEditorTest, DefaultsShowAllNineInOrderAndCountAsAChange) {
  ColumnLayoutEditor editor(AmountHiddenAtTheEnd());
  editor.Defaults();
  EXPECT_TRUE(editor.Changed());
  EXPECT_EQ(editor.Layout(), ColumnLayout());
}

}  // namespace
}  // namespace kexa
