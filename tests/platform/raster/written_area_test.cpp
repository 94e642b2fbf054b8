#include "platform/raster/written_area.h"

#include <gtest/gtest.h>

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
  a.Add({41, 0, 43, 2}, 4000, 100);  // beside the third
  const std::vector<PixelRect> rects = RectsOf(a);
  ASSERT_EQ(rects.size(), static_cast<std::size_t>(WrittenArea::kMaxRects));
  EXPECT_TRUE((rects[2] == PixelRect{40, 0, 43, 2}));
}

TEST(WrittenAreaTest, MoreThanThreeQuartersOfTheImageBecomesAllOfIt) {
  WrittenArea a;
  a.Add({0, 0, 10, 5}, 10, 10);
  a.Add({0, 5, 5, 10}, 10, 10);
  EXPECT_FALSE(a.All());
  a.Add({5, 5, 6, 6}, 10, 10);
  EXPECT_TRUE(a.All());
  EXPECT_FALSE(a.Empty());
  a.Clear();
  EXPECT_TRUE(a.Empty());
}

}  // namespace
