/*
 * Checks the lookup of colour names against a real X server, and what it reports when no server
 * can be reached.
 */
#include "platform/x11/x11_color_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(X11ColorNames, ReadsTheServersDatabaseAsColorRefs) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
  const ColorNameLookup lookUp = X11ColorNameLookup();
  const ColorNameResult navy = lookUp("navy");
  ASSERT_EQ(navy.status, ColorNameStatus::Found);
  EXPECT_EQ(navy.color, 0x00800000u) << "blue 128 in the third byte";
  const ColorNameResult spaced = lookUp("light steel blue");
  ASSERT_EQ(spaced.status, ColorNameStatus::Found);
  // Red 0xB0, green 0xC4, blue 0xDE, with red in the lowest byte.
  EXPECT_EQ(spaced.color, 0x00DEC4B0u);
  EXPECT_EQ(lookUp("LightSteelBlue").color, 0x00DEC4B0u);
  EXPECT_EQ(lookUp("blurple").status, ColorNameStatus::Unknown);
}

TEST(X11ColorNames, WithoutADisplayThereIsNoDatabase) {
  const char* display = std::getenv("DISPLAY");
  // Copied, because setenv may invalidate the pointer from getenv; the old value is put back for
  // the tests that follow.
  const std::string kept = display ? display : "";
  setenv("DISPLAY", ":65000", 1);  // no server listens there
  EXPECT_EQ(X11ColorNameLookup()("navy").status, ColorNameStatus::NoDatabase);
  if (display) {
    setenv("DISPLAY", kept.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace
