/*
 * Draws the frames of a clear from icon squares held apart from the pictures they came from. The
 * constructor gives up Pic_Copy and takes the squares out of Pic_Dummy into the display context,
 * DrawFrame pairs them with the flight's positions at that moment, and the destructor drops them
 * and rebuilds Pic_Copy from Pic_Dummy. Both pictures belong to the context, so the guard must end
 * before a step reads Pic_Copy; in the checking build, misuse aborts the program.
 */
#include "stage/snapshot_hold.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/compositors/frame_shapes.h"
#include "platform/numeric.h"
#include "stage/display_context.h"

namespace {

// Every cell's icon square, from its cell to where `at` places it (at its
// cell again when `at` is null).
std::vector<SquareCopy>& SnapshotSquares(DisplayContext& d, const CellFlight* at) {
  // The list is one buffer kept in the context, so each call overwrites what the call before it
  // returned.
  std::vector<SquareCopy>& squares = d.effects.snapshotSquares;
  squares.resize(d.CellCount);
  for (int i = 1; i <= d.CellCount; ++i) {
    const double x = at ? at->PosX[i] : d.CellX[i], y = at ? at->PosY[i] : d.CellY[i];
    // Cells count from 1 and squares from 0, so cell 1 fills squares[0].
    squares[i - 1] = {RoundHalfEven(d.CellX[i]), RoundHalfEven(d.CellY[i]), RoundHalfEven(x),
                      RoundHalfEven(y)};
  }
  return squares;
}

const char* RopName(Rop rop) { return rop == Rop::SRCCOPY ? "SRCCOPY" : "SRCPAINT"; }

[[noreturn]] void StopMisuse(const char* what) {
  std::fprintf(stderr, "snapshot hold misused: %s\n", what);
  std::abort();
}

}  // namespace

SnapshotHold::SnapshotHold(DisplayContext& d, Rop rop, const CellFlight& icons)
    : d_(d), icons_(icons) {
  // Emptied before the squares are taken, so the two are not in memory together.
  d.Pic_Copy.Resize(0, 0);
  const int size = RoundHalfEven(d.settings.icon_Size);
  // The squares are taken from the cells; where the icons will fly is of no matter yet.
  d.effects.snapshotIcons.Take(d.Pic_Dummy, SnapshotSquares(d, nullptr), size, size, rop);
}

SnapshotHold::~SnapshotHold() {
  d_.effects.snapshotIcons.Release();
  d_.Pic_Copy.CopyFrom(d_.Pic_Dummy);
}

void SnapshotHold::DrawFrame(Rop rop, BlitKind blit) const {
  const HeldSquares& held = d_.effects.snapshotIcons;
  IconSquares frame;
  frame.x2 = RoundHalfEven(d_.ScreenW);
  frame.y2 = RoundHalfEven(d_.ScreenH);
  frame.color = d_.settings.back_color;
  frame.w = frame.h = RoundHalfEven(d_.settings.icon_Size);
  frame.rop = rop;
  frame.blit = blit;
  frame.squares = SnapshotSquares(d_, &icons_);
  frame.held = &held;
  frame.sourceName = d_.Pic_Copy.Name();
  if (kCheckHolds && !held.Empty() &&
      !held.Serve(d_.Pic_Dummy, frame.squares, frame.w, frame.h, rop)) {
    char what[160];
    // Serve answers only yes or no, so the rop is compared here to choose the message.
    if (rop != held.HeldRop()) {
      std::snprintf(what, sizeof what, "a frame drawn with %s from squares held for %s",
                    RopName(rop), RopName(held.HeldRop()));
    } else {
      std::snprintf(what, sizeof what, "Pic_Dummy was written while its squares were held");
    }
    StopMisuse(what);
  }
  DrawIconSquares(d_.Display, d_.Pic_Dummy, frame);
}

void CheckSnapshotNotHeld(const DisplayContext& d, const char* step) {
  if (!kCheckHolds || d.effects.snapshotIcons.Empty()) return;
  char what[160];
  std::snprintf(what, sizeof what, "%s reads Pic_Copy, which is let go while its squares are held",
                step);
  StopMisuse(what);
}
