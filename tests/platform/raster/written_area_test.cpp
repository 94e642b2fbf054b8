/*
 * Tests WrittenArea, which gathers written rectangles of an image, and Outside, which cuts a hole
 * out of rectangles. Right and bottom are excluded, so a rectangle with equal left and right is
 * empty. Results depend on what was added before: a covered rectangle is dropped, one beyond the
 * limit is merged, and a large enough total turns into the whole image.
 */
#include "platform/raster/written_area.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

std::vector<PixelRect> RectsOf(const WrittenArea& a) { return {a.begin(), a.end()}; }

TEST(WrittenAreaTest, KeepsRectanglesApartAndDropsOnesAlreadyCovered) {
  WrittenArea a;
  a.Add({0, 0, 10, 10}, 100, 100);
  a.Add({2, 2, 5, 5}, 100, 100);
  a.Add({50, 50, 60, 60}, 100, 100);
  a.Add({1, 1, 1, 9}, 100, 100);  // empty
  const std::vector<PixelRect> expected = {{0, 0, 10, 10}, {50, 50, 60, 60}};
  EXPECT_EQ(RectsOf(a), expected);
  EXPECT_FALSE(a.All());
}

TEST(WrittenAreaTest, BeyondTheLimitJoinsTheRectangleGrownLeast) {
  WrittenArea a;
  for (int i = 0; i < WrittenArea::kMaxRects; ++i) a.Add({i * 20, 0, i * 20 + 2, 2}, 4000, 100);
  // Joining the third, 40 to 42, grows it from 4 pixels to 6; joining the second would make 20 to
  // 43, 46 pixels.
  a.Add({41, 0, 43, 2}, 4000, 100);  // beside the third
  const std::vector<PixelRect> rects = RectsOf(a);
  ASSERT_EQ(rects.size(), static_cast<std::size_t>(WrittenArea::kMaxRects));
  EXPECT_TRUE((rects[2] == PixelRect{40, 0, 43, 2}));
}

TEST(WrittenAreaTest, MoreThanThreeQuartersOfTheImageBecomesAllOfIt) {
  WrittenArea a;
  a.Add({0, 0, 10, 5}, 10, 10);
  // 50 and 25 pixels make exactly 75 of 100, which is not yet more than three quarters. The single
  // pixel added next tips it.
  a.Add({0, 5, 5, 10}, 10, 10);
  EXPECT_FALSE(a.All());
  a.Add({5, 5, 6, 6}, 10, 10);
  EXPECT_TRUE(a.All());
  EXPECT_FALSE(a.Empty());
  a.Clear();
  EXPECT_TRUE(a.Empty());
}

// What lies outside a hole: every pixel of the rectangles not in the hole,
// each once, and none of the hole's.
TEST(OutsideTest, CoversExactlyThePixelsOfTheRectanglesOutsideTheHole) {
  struct Case {
    const char* what;
    std::vector<PixelRect> rects;
    PixelRect hole;
  };
  // The rectangles within a case must not overlap, as a pixel is expected once. The first case
  // leaves 240 less 160, 80 pixels.
  const std::vector<Case> cases = {
      {"a screen about a centred grid", {{0, 0, 20, 12}}, {2, 1, 18, 11}},
      {"the hole over the whole", {{3, 3, 9, 9}}, {0, 0, 20, 20}},
      {"apart from the hole", {{0, 0, 4, 4}}, {6, 6, 9, 9}},
      {"across one edge", {{0, 0, 10, 10}}, {5, -3, 15, 4}},
      {"two rectangles, an empty one", {{0, 0, 5, 5}, {6, 0, 12, 5}, {2, 2, 2, 9}}, {3, 1, 8, 3}},
      {"an empty hole", {{1, 1, 4, 4}}, {2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    // Counts visits per pixel, so pieces that overlap give a 2 and fail, while the way the pieces
    // are cut stays free.
    std::map<std::pair<int, int>, int> seen;
    for (const PixelRect& r : Outside(c.rects, c.hole)) {
      // An empty piece adds no pixel, so the comparison below could not notice it.
      EXPECT_FALSE(r.Empty()) << c.what;
      for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) ++seen[{x, y}];
      }
    }
    std::map<std::pair<int, int>, int> expected;
    for (const PixelRect& r : c.rects) {
      for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
          const bool inHole =
              x >= c.hole.left && x < c.hole.right && y >= c.hole.top && y < c.hole.bottom;
          if (!inHole) expected[{x, y}] = 1;
        }
      }
    }
    EXPECT_EQ(seen, expected) << c.what;
  }
}

}  // namespace
