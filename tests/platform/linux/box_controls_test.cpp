// The labels and buttons a picture box of the X11 host draws into its image:
// which one hears a press, and what a label leaves behind when it moves.
#include "platform/linux/box_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/fakes/test_host.h"
#include "platform/linux/box_labels.h"

namespace {

constexpr ColorRef kBackdrop = 0x00FF0000;  // blue, as 0x00BBGGRR
constexpr ColorRef kRightBackdrop = 0x0000FF00;
constexpr ColorRef kLabelBack = 0x000000FF;

class BoxControlsTest : public ::testing::Test {
 protected:
  BoxControlsTest()
      : window_(host_.CreateWindow({}, nullptr)), box_(window_->CreatePicture("Pic", nullptr)) {
    box_->SetBounds(0, 0, 40, 20);
    box_->Image().SetBackColor(kBackdrop);
    box_->Image().FillRect(20, 0, 39, 19, kRightBackdrop);  // the right half
  }

  TestHost host_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Picture> box_;
  BoxControls controls_{*box_, 96};
};

// Where two buttons overlap, the one made last lies on top; a press beside
// every button is left to the window.
TEST_F(BoxControlsTest, APressGoesToTheButtonOnTopAndToNoOtherOne) {
  std::vector<int> clicked;
  BoxButton under(controls_, [&] { clicked.push_back(1); });
  BoxButton over(controls_, [&] { clicked.push_back(2); });
  under.SetBounds(0, 0, 20, 10);
  over.SetBounds(10, 0, 20, 10);
  EXPECT_TRUE(controls_.Press(15, 5));
  EXPECT_TRUE(controls_.Press(5, 5));
  EXPECT_FALSE(controls_.Press(35, 15));
  EXPECT_EQ(clicked, (std::vector<int>{2, 1}));
}

// Nothing is drawn before the window shows; after, a label that moves puts
// the backdrop back where it was, and only there.
TEST_F(BoxControlsTest, AMovedLabelLeavesTheBackdropBehind) {
  LabelStyle style;
  style.transparent = false;
  style.backColor = kLabelBack;
  BoxLabel label(controls_, style);
  label.SetBounds(0, 0, 10, 10);
  const Surface& image = box_->Image();
  EXPECT_EQ(image.At(5, 5), PixelFromColorRef(kBackdrop));

  controls_.Show();
  EXPECT_EQ(image.At(5, 5), PixelFromColorRef(kLabelBack));
  label.SetBounds(30, 10, 20, 20);  // reaching past the image
  EXPECT_EQ(image.At(5, 5), PixelFromColorRef(kBackdrop));
  EXPECT_EQ(image.At(35, 15), PixelFromColorRef(kLabelBack));
  EXPECT_EQ(image.At(25, 15), PixelFromColorRef(kRightBackdrop));
  label.SetBounds(0, 0, 5, 5);
  EXPECT_EQ(image.At(39, 19), PixelFromColorRef(kRightBackdrop));
}

}  // namespace
