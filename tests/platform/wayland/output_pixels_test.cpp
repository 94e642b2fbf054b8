/*
 * Checks how PixelsOfOutput turns what a Wayland output reports into the size to draw, and how
 * XButtonOfEvdev numbers mouse buttons. The table drives one parameterized test: a state and a
 * viewporter flag go in, and the device size, logical size, buffer scale, viewport flag and factor
 * come out. The factor is device size over logical size.
 */
#include "platform/wayland/output_pixels.h"

#include <gtest/gtest.h>

#include "platform/wayland/wayland_input.h"

namespace {

struct PixelsCase {
  const char* name;
  OutputState state;
  // Decides the fractional case: with it, 1280 by 720 at 1.5 is drawn at 1920 by 1080; without it,
  // at the whole scale 2, so 2560 by 1440.
  bool viewporter;
  OutputPixels expected;
};

class OutputPixelsOf : public ::testing::TestWithParam<PixelsCase> {};

// Every case draws the output's device pixels one to one: an integer scale
// through the buffer scale, a fractional one through a viewport where there is one.
TEST_P(OutputPixelsOf, DrawsTheOutputsDevicePixels) {
  const OutputPixels got = PixelsOfOutput(GetParam().state, GetParam().viewporter);
  const OutputPixels& want = GetParam().expected;
  EXPECT_EQ(got.deviceWidth, want.deviceWidth);
  EXPECT_EQ(got.deviceHeight, want.deviceHeight);
  EXPECT_EQ(got.logicalWidth, want.logicalWidth);
  EXPECT_EQ(got.logicalHeight, want.logicalHeight);
  EXPECT_EQ(got.bufferScale, want.bufferScale);
  EXPECT_EQ(got.viewport, want.viewport);
  EXPECT_DOUBLE_EQ(got.factor, want.factor);
}

// The state holds the mode size, the scale, two zeros here, and the logical size. With no logical
// size, the mode is divided by the scale: 1920 / 2 = 960. With no mode, the logical size is
// multiplied by it. A mode of 1920 by 1080 against a logical 1080 by 1920 means a turned output,
// so the device size is swapped too. A scale of 0 counts as 1. The names become part of the test
// names, which may hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    WaylandOutputs, OutputPixelsOf,
    ::testing::Values(PixelsCase{"ScaleOne",
                                 {"A", 1920, 1080, 1, 0, 0, 1920, 1080},
                                 true,
                                 {1920, 1080, 1920, 1080, 1, false, 1.0}},
                      PixelsCase{"ScaleTwo",
                                 {"A", 1920, 1080, 2, 0, 0, 960, 540},
                                 true,
                                 {1920, 1080, 960, 540, 2, false, 2.0}},
                      PixelsCase{"NoXdgOutput",
                                 {"A", 1920, 1080, 2, 0, 0, 0, 0},
                                 false,
                                 {1920, 1080, 960, 540, 2, false, 2.0}},
                      // wl_output says 2 for 1.5; xdg-output's logical size tells the truth.
                      PixelsCase{"OneAndAHalf",
                                 {"A", 1920, 1080, 2, 0, 0, 1280, 720},
                                 true,
                                 {1920, 1080, 1280, 720, 1, true, 1.5}},
                      PixelsCase{"OneAndAHalfWithoutViewporter",
                                 {"A", 1920, 1080, 2, 0, 0, 1280, 720},
                                 false,
                                 {2560, 1440, 1280, 720, 2, false, 2.0}},
                      PixelsCase{"RotatedKeepsItsShape",
                                 {"A", 1920, 1080, 1, 0, 0, 1080, 1920},
                                 true,
                                 {1080, 1920, 1080, 1920, 1, false, 1.0}},
                      PixelsCase{"NoModeTold",
                                 {"A", 0, 0, 1, 0, 0, 1024, 768},
                                 true,
                                 {1024, 768, 1024, 768, 1, false, 1.0}},
                      PixelsCase{"ZeroScaleIsOne",
                                 {"A", 800, 600, 0, 0, 0, 0, 0},
                                 true,
                                 {800, 600, 800, 600, 1, false, 1.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaylandInput, EvdevButtonsAreTheXButtonsTheRoutingKnows) {
  // Evdev puts right before middle and X puts middle before right, so subtracting a base would
  // swap the two. 0 stands for a button that is not passed on.
  EXPECT_EQ(XButtonOfEvdev(0x110), 1u);  // BTN_LEFT
  EXPECT_EQ(XButtonOfEvdev(0x112), 2u);  // BTN_MIDDLE
  EXPECT_EQ(XButtonOfEvdev(0x111), 3u);  // BTN_RIGHT
  EXPECT_EQ(XButtonOfEvdev(0x113), 0u);  // BTN_SIDE: no press Windows reports
}

}  // namespace
