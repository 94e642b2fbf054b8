// A clear that draws the snapshot only as icon squares, each from its cell,
// holds them apart for as long as it draws: where a frame reads them in order,
// and with Pic_Copy let go meanwhile, so the held squares take no more memory
// than it did. They are taken from Pic_Dummy, which the snapshot was copied
// from and such a clear leaves as it is.
#pragma once

#include "platform/raster/surface.h"
#include "stage/cell_flight.h"

struct DisplayContext;

#ifdef PIKRIM_CHECK_HOLDS
inline constexpr bool kCheckHolds = true;
#else
inline constexpr bool kCheckHolds = false;
#endif

class SnapshotHold {
 public:
  // Holds the squares that frames drawn with `rop` read and lets Pic_Copy go;
  // the frames draw every cell's icon where `icons` has it.
  SnapshotHold(DisplayContext& d, Rop rop, const CellFlight& icons);
  // Lets the squares go and copies the snapshot into Pic_Copy again.
  ~SnapshotHold();
  SnapshotHold(const SnapshotHold&) = delete;
  SnapshotHold& operator=(const SnapshotHold&) = delete;

  // A frame of the snapshot's icons: fills Display with the screen
  // background, then copies every cell's icon square onto Display at its
  // PosX, PosY in the flight, in cell order (later cells over earlier ones), each
  // copy made (and reported, from Pic_Copy) as a blit of kind `blit`, a
  // Stretch being one at unchanged size; drawn in one pass. In the checking
  // build a frame the held squares cannot serve (another rop, Pic_Dummy
  // written since) stops the program with a message.
  void DrawFrame(Rop rop, BlitKind blit = BlitKind::Copy) const;

 private:
  DisplayContext& d_;
  const CellFlight& icons_;
};

// In the checking build, stops the program with a message when the snapshot's
// squares are held, as Pic_Copy is let go then: for a step about to read it.
void CheckSnapshotNotHeld(const DisplayContext& d, const char* step);
