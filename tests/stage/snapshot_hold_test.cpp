#include "stage/snapshot_hold.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "effects/full_grid.h"
#include "platform/raster/surface_test_util.h"
#include "stage/effect_steps.h"

namespace {

// 16 x 12 cells of 38 pixels with 32-pixel icons.
constexpr int kW = 608, kH = 456;

CellFlight EveryIconAtItsCell(const DisplayContext& d) {
  CellFlight icons;
  StartAtCells(d, icons);
  return icons;
}

}  // namespace

// While held, Pic_Copy is let go and the frames draw the snapshot's icons
// from the held squares; after, Pic_Copy holds the snapshot again.
TEST(SnapshotHold, DrawsFromTheHeldSquaresAndGivesPicCopyBack) {
  DisplayFixture f(kW, kH);
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  const std::vector<Pixel> snapshot = PixelsOf(d.Pic_Copy);
  {
    const CellFlight icons = EveryIconAtItsCell(d);
    const SnapshotHold hold(d, Rop::SRCCOPY, icons);
    EXPECT_EQ(d.Pic_Copy.Width(), 0);
    EXPECT_GT(d.effects.snapshotIcons.PixelCount(), 0u);
    d.Display.Clear();
    hold.DrawFrame(Rop::SRCCOPY);
    EXPECT_EQ(PixelsOf(d.Display), snapshot);
  }
  EXPECT_TRUE(d.effects.snapshotIcons.Empty());
  EXPECT_EQ(PixelsOf(d.Pic_Copy), snapshot);
}

#ifdef PIKRIM_CHECK_HOLDS
// The checking build's stop for a step the held squares cannot serve, where
// a frame would otherwise show only the background.
TEST(SnapshotHoldDeathTest, AMisuseInsideTheHoldStopsWithAMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Misuse {
    const char* what;
    std::function<void(DisplayContext&, const SnapshotHold&)> step;
    const char* message;
  };
  const Misuse misuses[] = {
      {"another rop",
       [](DisplayContext&, const SnapshotHold& hold) { hold.DrawFrame(Rop::SRCCOPY); },
       "drawn with SRCCOPY from squares held for SRCPAINT"},
      {"a write to the source",
       [](DisplayContext& d, const SnapshotHold& hold) {
         d.Pic_Dummy.FillRect(0, 0, 0, 0, 0x000001);
         hold.DrawFrame(Rop::SRCPAINT);
       },
       "Pic_Dummy was written while its squares were held"},
      {"a ShowSnapshot", [](DisplayContext& d, const SnapshotHold&) { ShowSnapshot(d); },
       "ShowSnapshot reads Pic_Copy"},
  };
  for (const Misuse& m : misuses) {
    DisplayFixture f(kW, kH);
    DisplayContext& d = f.Load();
    FillGrid(f, d);
    const CellFlight icons = EveryIconAtItsCell(d);
    const SnapshotHold hold(d, Rop::SRCPAINT, icons);
    hold.DrawFrame(Rop::SRCPAINT);
    EXPECT_DEATH(m.step(d, hold), m.message) << m.what;
  }
}
#endif
