#include "view/grid_bands.h"

#include <algorithm>

namespace kexa {

GridBands LayOutGrids(int clientHeight, int frameHeight, bool bankShown) {
  GridBands bands;
  if (!bankShown) {
    bands.registerGrid = Band{0, std::max(clientHeight, 0)};
    return bands;
  }
  const int gap = 2 * frameHeight;
  const int half = std::max(clientHeight / 2 - gap / 2, 0);
  bands.registerGrid = Band{0, half};
  bands.gap = Band{half, std::max(clientHeight - 2 * half, 0)};
  bands.bankGrid = Band{half + gap, half};
  return bands;
}

}  // namespace kexa
