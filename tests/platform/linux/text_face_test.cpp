#include "platform/linux/text_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr ColorRef kBack = 0x00FFFFFF;
constexpr ColorRef kInk = 0x00800000;  // dark blue, as 0x00BBGGRR

// The rectangle holding every pixel that is not the background; empty when none is.
PixelRect InkedArea(const Surface& s) {
  PixelRect inked{s.Width(), s.Height(), 0, 0};
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.At(x, y) == PixelFromColorRef(kBack)) continue;
      inked = {std::min(inked.left, x), std::min(inked.top, y), std::max(inked.right, x + 1),
               std::max(inked.bottom, y + 1)};
    }
  }
  return inked;
}

// Whether a pixel is nearly the ink's colour (a stroke, drawn smooth, rarely covers one whole).
bool HasInk(const Surface& s) {
  const Pixel ink = PixelFromColorRef(kInk);
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      bool near = true;
      for (int shift : {0, 8, 16}) {
        near &= std::abs(int((s.At(x, y) >> shift) & 0xFF) - int((ink >> shift) & 0xFF)) < 32;
      }
      if (near) return true;
    }
  }
  return false;
}

class TextFaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    face_ = TextFace::Find({"ＭＳ Ｐゴシック", 9.75, true}, 96);
    ASSERT_TRUE(face_);
    target_.SetBackColor(kBack);
    target_.Resize(120, 60);
    target_.MarkPresented();
  }
  std::unique_ptr<TextFace> face_;
  Surface target_;
};

}  // namespace

TEST_F(TextFaceTest, DrawsHalfWidthKatakanaInItsColourWithinTheLinesBox) {
  EXPECT_EQ(face_->PixelSize(), 13);  // 9.75 points at 96 pixels per inch
  const int width = face_->LineWidth("ｷｬﾝｾﾙ");
  // Five half-width characters: about half the size each, not the wide boxes of missing glyphs.
  EXPECT_GE(width, 5 * 4);
  EXPECT_LE(width, 5 * 10);
  const PixelRect box{10, 5, 110, 55};
  face_->Draw(target_, box, "ｷｬﾝｾﾙ", kInk, true);
  EXPECT_TRUE(HasInk(target_));
  const PixelRect inked = InkedArea(target_);
  EXPECT_GE(inked.left, box.left);
  EXPECT_LE(inked.right, box.left + width);
  EXPECT_GE(inked.top, box.top);
  EXPECT_LE(inked.bottom, box.top + face_->LineHeight());
  EXPECT_GT(inked.right - inked.left, width / 2);
  ASSERT_EQ(target_.Unpresented().end() - target_.Unpresented().begin(), 1);
  EXPECT_EQ(*target_.Unpresented().begin(), box);
}

TEST_F(TextFaceTest, WrapsAfterTheLastBlankOrBeforeTheCharacterThatPassesTheEdge) {
  const int word = face_->LineWidth("ABCD");
  const int line = face_->LineHeight();
  const struct {
    const char* text;
    int width;
    int lines;
  } cases[] = {
      {"ABCD ABCD", word + 2, 2},  // breaks at the blank
      {"ABCDABCD", word + 2, 2},   // no blank: breaks before the character that passes
      {"ABCD\nABCD", 200, 2},      // a line break
      {"ABCD ABCD", 200, 1},
  };
  for (const auto& c : cases) {
    target_.Resize(120, 60);
    face_->Draw(target_, {0, 0, c.width, 60}, c.text, kInk, true);
    const PixelRect inked = InkedArea(target_);
    EXPECT_LE(inked.right, c.width) << c.text;
    EXPECT_GT(inked.bottom, (c.lines - 1) * line) << c.text;
    EXPECT_LE(inked.bottom, c.lines * line) << c.text;
  }
  // Without wrapping a line is cut at the box's edge.
  target_.Resize(120, 60);
  face_->Draw(target_, {0, 0, word / 2, 60}, "ABCD ABCD", kInk, false);
  EXPECT_LE(InkedArea(target_).right, word / 2);
  EXPECT_LE(InkedArea(target_).bottom, line);
}

TEST_F(TextFaceTest, ClipsToTheSurfaceAndReadsABrokenByteAsOneReplacementCharacter) {
  face_->Draw(target_, {200, 200, 300, 300}, "ｷｬﾝｾﾙ", kInk, true);
  EXPECT_TRUE(target_.Unpresented().Empty());
  face_->Draw(target_, {-50, -20, 200, 100}, "ｷｬﾝｾﾙ \xFF\xFE ｷｬﾝｾﾙ", kInk, true);
  EXPECT_TRUE(target_.Unpresented().All());
  EXPECT_EQ(face_->LineWidth("\xFF"), face_->LineWidth("\xEF\xBF\xBD"));
  EXPECT_EQ(face_->LineWidth(""), 0);
}

TEST_F(TextFaceTest, DrawsTheSameTextAlikeAfterThousandsOfOtherCharacters) {
  face_->Draw(target_, {0, 0, 120, 60}, "ｷｬﾝｾﾙ gq", kInk, false);
  const std::vector<Pixel> first(target_.Pixels(), target_.Pixels() + 120 * 60);
  // More distinct characters than the face keeps rendered.
  std::string others;
  for (char32_t c = 0x4E00; c < 0x4E00 + 5000; ++c) {
    others += static_cast<char>(0xE0 | (c >> 12));
    others += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    others += static_cast<char>(0x80 | (c & 0x3F));
  }
  EXPECT_GT(face_->LineWidth(others), 0);
  target_.Resize(120, 60);
  face_->Draw(target_, {0, 0, 120, 60}, "ｷｬﾝｾﾙ gq", kInk, false);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), target_.Pixels()));
}
