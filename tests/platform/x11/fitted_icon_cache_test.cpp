#include "platform/x11/fitted_icon_cache.h"

#include <gtest/gtest.h>

namespace {

GObjectPtr<GdkPixbuf> Image(int edge) {
  return GObjectPtr<GdkPixbuf>(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, edge, edge));
}

}  // namespace

TEST(FittedIconCache, KeepsImagesBySizeAndIndexAndStartsAfreshWhenFull) {
  FittedIconCache cache(3 * (128 + 32 * 32 * 4));  // room for three 32-pixel images
  cache.Keep("a.png", 0, 32, 32, Image(32));
  cache.Keep("a.png", 0, 48, 48, nullptr);  // could not be drawn at that size
  cache.Keep("b.exe", 2, 32, 32, Image(32));
  EXPECT_TRUE(cache.Find("a.png", 0, 32, 32).value());
  EXPECT_EQ(cache.Find("a.png", 0, 48, 48), std::optional<const GdkPixbuf*>(nullptr));
  EXPECT_FALSE(cache.Find("b.exe", 0, 32, 32));
  EXPECT_TRUE(cache.Find("b.exe", 2, 32, 32).value());

  cache.Keep("c.png", 0, 32, 32, Image(32));  // one image too many
  EXPECT_FALSE(cache.Find("a.png", 0, 32, 32));
  EXPECT_TRUE(cache.Find("c.png", 0, 32, 32).value());

  cache.Keep("huge.png", 0, 256, 256, Image(256));  // larger than the whole cache
  EXPECT_FALSE(cache.Find("huge.png", 0, 256, 256));
  EXPECT_TRUE(cache.Find("c.png", 0, 32, 32).value());
}
