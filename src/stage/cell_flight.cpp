/*
 * Keeps four parallel arrays at one length and advances positions by signed steps.
 */
#include "stage/cell_flight.h"

#include <algorithm>

void CellFlight::Reset(int n) {
  // A negative n counts as 0, leaving just the unused entry.
  const auto entries = static_cast<std::size_t>(std::max(n, 0)) + 1;
  for (auto* array : {&PosX, &PosY, &StepX, &StepY}) array->assign(entries, 0.0);
}

void CellFlight::Move(double signX, double signY) {
  for (std::size_t i = 1; i < PosX.size(); ++i) {
    PosX[i] += signX * StepX[i];
    PosY[i] += signY * StepY[i];
  }
}
