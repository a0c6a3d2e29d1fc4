#pragma once

namespace kexa {

struct Band {
  int top = 0;
  int height = 0;
  friend bool operator==(const Band&, const Band&) = default;
};

// Where the grids go in a client area of that height, across its full width. Alone the
// register grid fills it; with the bank grid the two share it, two frame heights apart,
// and the view fills what lies between them with the window colour.
struct GridBands {
  Band registerGrid;
  Band bankGrid;
  Band gap;
  friend bool operator==(const GridBands&, const GridBands&) = default;
};

GridBands LayOutGrids(int clientHeight, int frameHeight, bool bankShown);

}  // namespace kexa
