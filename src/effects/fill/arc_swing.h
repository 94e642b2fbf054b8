// Fill effect 3: each group of RowCount icons enters from just outside the
// screen edges and swings on half circles into its scattered cells; groups
// alternate between arcs chosen by each cell's quarter of the screen and one
// random arc pattern for the whole group.
#pragma once

#include <vector>

struct ArcSwingState {
  int ArcCount = 0;
  bool ArcByQuadrant = true;
  int ArcPattern = 0;
  // Per slot of the group, entries 1..RowCount.
  std::vector<double> ArcTargetX, ArcTargetY;
  std::vector<double> ArcCenterX, ArcCenterY, ArcRadius;
  std::vector<double> ArcAngle, ArcTurn;  // clock minutes, and their change per frame
  std::vector<double> ArcStripY;
};

struct DisplayContext;

// Called once per icon by CycleStep.
void FillArcSwing(DisplayContext& d);
