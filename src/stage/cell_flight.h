// Icons flying over the screen, one per entry 1..n (entry 0 unused, as in the
// grid's arrays): where each stands and its move per frame. Every effect that
// flies icons keeps its own in its state.
#pragma once

#include <vector>

struct CellFlight {
  std::vector<double> PosX, PosY, StepX, StepY;

  // n + 1 entries, every icon at (0, 0) and standing still.
  void Reset(int n);
  // Moves every icon by its step, times signX and signY.
  void Move(double signX, double signY);
};
