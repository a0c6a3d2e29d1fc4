#pragma once

namespace kexa {

struct GridFont;

// The window around a register view: what only a front end can do with its grids.
class ViewHost {
 public:
  virtual ~ViewHost() = default;
  // The keyboard focus goes to the register grid (0) or the bank grid (1).
  virtual void FocusGrid(ListKind list) = 0;
  // The bank grid appears or goes; the grids are laid out again.
  virtual void ShowBankGrid(bool shown) = 0;
  // The child frame's title, which shows the cleared balance.
  virtual void RefreshTitle() = 0;
  virtual void ApplyGridFont(const GridFont& font) = 0;
};

}  // namespace kexa
