// The full grid a clear effect starts from, as CycleStep leaves it: synthetic
// icon k - 1 in the icon square of cell k, in Pic_Copy, Pic_Dummy and Display.
#pragma once

#include <algorithm>
#include <vector>

#include "display/display_fixture.h"
#include "platform/numeric.h"

inline constexpr const char* kGridFile = "C:\\grid.dll";

inline void FillGrid(DisplayFixture& f, DisplayContext& d) {
  f.icons.AddFile(kGridFile, d.CellCount);
  const int size = RoundHalfEven(d.settings.icon_Size);
  d.Pic_Copy.CopyFrom(d.Display);
  for (int k = 1; k <= d.CellCount; ++k) {
    d.Pic_Orgn.Clear();
    f.icons.DrawIcon(kGridFile, k - 1, d.Pic_Orgn);
    StretchBlt(d.Pic_Copy, RoundHalfEven(d.CellX[k]), RoundHalfEven(d.CellY[k]), size, size,
               d.Pic_Orgn, 0, 0, d.Pic_Orgn.Width(), d.Pic_Orgn.Height(), Rop::SRCCOPY);
  }
  d.Pic_Dummy.CopyFrom(d.Pic_Copy);
  d.Display.CopyFrom(d.Pic_Copy);
}

// The colour inside the disc of cell k's icon.
inline Pixel CellColor(int k) { return SyntheticIcons::IconColor(kGridFile, k - 1); }

inline bool ShowsSnapshot(const DisplayContext& d) {
  const int n = d.Display.Width() * d.Display.Height();
  return d.Display.Width() == d.Pic_Copy.Width() && d.Display.Height() == d.Pic_Copy.Height() &&
         std::equal(d.Display.Pixels(), d.Display.Pixels() + n, d.Pic_Copy.Pixels());
}

inline bool AllOneColor(const std::vector<Pixel>& pixels, Pixel color) {
  return std::all_of(pixels.begin(), pixels.end(), [&](Pixel p) { return p == color; });
}

// The blit of cell k's icon square in a logged frame (found by its source
// point in Pic_Copy); null when the frame has none.
inline const DrawOp* OpOfCell(const Frame& frame, const DisplayContext& d, int k) {
  for (const DrawOp& op : frame.ops) {
    if (op.src == "Pic_Copy" && op.sx == RoundHalfEven(d.CellX[k]) &&
        op.sy == RoundHalfEven(d.CellY[k]) && op.sw == RoundHalfEven(d.settings.icon_Size)) {
      return &op;
    }
  }
  return nullptr;
}

// Keeps the drawing operations of every frame from now on (not the pixels).
inline void KeepOps(DisplayFixture& f) {
  f.host.Frames().Clear();
  f.host.Frames().keepFrames = true;
  f.host.Frames().keepOps = true;
}
