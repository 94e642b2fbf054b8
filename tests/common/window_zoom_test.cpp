/*
 * Checks the zoom animations played when a window opens from a point and closes back into it.
 */
#include "common/window_zoom.h"

#include <gtest/gtest.h>

#include "platform/fakes/test_host.h"

namespace {

std::vector<int> Corners(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(WindowZoom, GrowsOutOfThePointAndShrinksBackIntoIt) {
  TestHost host;
  auto dialog = host.CreateWindow({"ピクリム(設定)", WindowKind::Dialog}, nullptr);
  dialog->SetBounds(300, 200, 420, 380);
  // The point is passed as a rectangle without area, and the window's edges are position plus
  // size: 300 + 420 = 720.
  ZoomOpen(host, *dialog, 600, 400);
  dialog->SetBounds(310, 210, 420, 380);  // moved while open
  // Closing has to start from the window's present bounds, not those at opening.
  ZoomClose(host, *dialog, 600, 400);
  ASSERT_EQ(host.Animations().size(), 2u);
  EXPECT_EQ(host.Animations()[0].window, dialog->Handle());
  EXPECT_EQ(Corners(host.Animations()[0].from), (std::vector<int>{600, 400, 600, 400}));
  EXPECT_EQ(Corners(host.Animations()[0].to), (std::vector<int>{300, 200, 720, 580}));
  EXPECT_EQ(Corners(host.Animations()[1].from), (std::vector<int>{310, 210, 730, 590}));
  EXPECT_EQ(Corners(host.Animations()[1].to), (std::vector<int>{600, 400, 600, 400}));
}

}  // namespace
