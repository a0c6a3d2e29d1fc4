#include <gtest/gtest.h>

#include "view/grid_bands.h"
#include "view/grid_font.h"

namespace kexa {
namespace {

TEST(GridBands, TheRegisterAloneFillsTheClientArea) {
  EXPECT_EQ(LayOutGrids(401, 4, false), (GridBands{{0, 401}, {0, 0}, {0, 0}}));
}

TEST(GridBands, TwoGridsShareItTwoFrameHeightsApart) {
  // h = 401 / 2 - 8 / 2 = 196; the gap is what the two grids leave.
  EXPECT_EQ(LayOutGrids(401, 4, true), (GridBands{{0, 196}, {204, 196}, {196, 9}}));
  EXPECT_EQ(LayOutGrids(6, 4, true), (GridBands{{0, 0}, {8, 0}, {0, 6}}));
}

TEST(GridFont, TakesTheRegisterFontInPoints) {
  RegisterFont font;
  font.faceName = "Atkinson";
  font.height = -16;
  font.weight = 700;
  font.italic = 1;
  font.charSet = 2;
  EXPECT_EQ(GridFontFor(font, 96), (GridFont{"Atkinson", 12.0, true, true, 700, 2}));
  font.weight = 600;
  EXPECT_FALSE(GridFontFor(font, 120).bold);
  EXPECT_DOUBLE_EQ(GridFontFor(font, 120).points, 9.6);
}

}  // namespace
}  // namespace kexa
