/*
 * Checks where the preview puts its icon and what it draws into the host window. Create makes a
 * hidden window without a caption, the caller then makes it a child of the host's window, and Run
 * sizes, paints and shows it; the test follows that order.
 */
#include "startup/preview.h"

#include <gtest/gtest.h>

#include "platform/fakes/test_dialog_kit.h"
#include "platform/fakes/test_host.h"

namespace {

constexpr Pixel kGrey = 0x00C0C0C0;

// The bounds of every pixel of the icon's colour.
Rect IconPixelsOf(const Surface& s) {
  // Starts inside out, so that the first match sets all four sides. Right and bottom lie one past
  // the last matching pixel.
  Rect r{s.Width(), s.Height(), -1, -1};
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.At(x, y) != TestDialogKit::kIconPixel) continue;
      r.left = std::min(r.left, x);
      r.top = std::min(r.top, y);
      r.right = std::max(r.right, x + 1);
      r.bottom = std::max(r.bottom, y + 1);
    }
  }
  return r;
}

TEST(Preview, IconIsStretchedToSixtyPercentAndCentred) {
  // 60 % of 152 is 91.2, cut to 91, and (152 - 91) / 2 gives 30; likewise 112 gives 67 and 22.
  const Rect r = PreviewImageRect(152, 112);
  EXPECT_EQ(r.left, 30);
  EXPECT_EQ(r.top, 22);
  EXPECT_EQ(r.Width(), 91);
  EXPECT_EQ(r.Height(), 67);

  const Rect square = PreviewImageRect(100, 100);
  EXPECT_EQ(square.left, 20);
  EXPECT_EQ(square.Width(), 60);
  EXPECT_EQ(PreviewImageRect(0, 0).Width(), 0);
}

TEST(Preview, RunFillsTheHostWithTheIconOnGrey) {
  TestHost host;
  TestDialogKit kit;
  PreviewForm preview(host, kit);
  Window& window = preview.Create();
  auto* test = host.OpenWindows().at(0);
  EXPECT_FALSE(test->Shown());
  EXPECT_EQ(test->Look().caption, "");  // never blocks a start
  window.MakeChildOf(0x42);
  preview.Run(152, 112);

  EXPECT_TRUE(test->Shown());
  EXPECT_EQ(test->Parent(), NativeHandle{0x42});
  EXPECT_EQ(window.Bounds().left, 0);
  EXPECT_EQ(window.Bounds().Width(), 152);
  EXPECT_EQ(window.Bounds().Height(), 112);

  const Surface& image = preview.Image();
  ASSERT_EQ(image.Width(), 152);
  ASSERT_EQ(image.Height(), 112);
  EXPECT_EQ(image.At(0, 0), kGrey);
  EXPECT_EQ(image.At(151, 111), kGrey);
  // The margin of 4 pixels grows to about 11 across and 8 down, so 2 pixels in is still grey.
  EXPECT_EQ(image.At(30 + 2, 22 + 2), kGrey);  // the icon's own margin shows the grey

  // The icon's 24-pixel middle of 32, stretched by 91/32 and 67/32.
  const Rect icon = IconPixelsOf(image);
  // One pixel of slack allows for rounding in the stretch.
  EXPECT_NEAR(icon.left, 30 + 4 * 91 / 32.0, 1);
  EXPECT_NEAR(icon.top, 22 + 4 * 67 / 32.0, 1);
  EXPECT_NEAR(icon.Width(), 24 * 91 / 32.0, 1);
  EXPECT_NEAR(icon.Height(), 24 * 67 / 32.0, 1);
  EXPECT_EQ(host.Frames().Count(), 1);
}

}  // namespace
