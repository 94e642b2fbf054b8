// Fill effect 8: each group of RowCount icons appears about six times its size,
// centred on its scattered cells, and shrinks frame by frame into them.
#pragma once

#include <vector>

struct ZoomDropState {
  int ZoomCount = 0;
  std::vector<double> ZoomStripY;
  double ZoomStartW = 0, ZoomStartH = 0;
  double ZoomW = 0, ZoomH = 0;
};

struct DisplayContext;

// Called once per icon by CycleStep.
void FillZoomDrop(DisplayContext& d);
