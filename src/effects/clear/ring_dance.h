// The dances that open clear sequences 1 and 2: every icon of the snapshot
// travels a figure of straight legs, built from the vector between its cell and
// its own point on a ring round the screen centre, and comes home.
#pragma once

#include <vector>

struct RingDanceState {
  // Top-left corner of each cell's icon centred on its ring point (1..CellCount).
  std::vector<double> CircleX, CircleY;
};

struct DisplayContext;

// Dances figure 1, 2, 3 or 4 and ends with Display showing the snapshot.
void RingDance(DisplayContext& d, int Figure);
