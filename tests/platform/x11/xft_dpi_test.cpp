// The screen's scale from the Xft.dpi resource.
#include "platform/x11/xft_dpi.h"

#include <gtest/gtest.h>

// A fraction is rounded, as 144.4 to 144; text, zero, negative, non-finite and huge values all
// give 96.
TEST(XftDpi, ReadsTheResourceAndFallsBackTo96) {
  const struct {
    const char* value;
    int dpi;
  } cases[] = {{nullptr, 96}, {"96", 96}, {"120", 120}, {"144.4", 144}, {"192", 192}, {"", 96},
               {"abc", 96},   {"0", 96},  {"-96", 96},  {"nan", 96},    {"inf", 96},  {"1e9", 96}};
  for (const auto& c : cases) {
    EXPECT_EQ(DpiOfXftResource(c.value), c.dpi) << (c.value ? c.value : "(unset)");
  }
}
