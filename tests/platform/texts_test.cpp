#include "platform/texts.h"

#include <gtest/gtest.h>

namespace {

TEST(FillIn, PutsTheValuesInTurnOrByPlace) {
  EXPECT_EQ(FillIn("cannot read %s: %s", {"/a", "gone"}), "cannot read /a: gone");
  // A translation that names the values may take them in another order, or twice.
  EXPECT_EQ(FillIn("%2$s の %1$s (%2$s)", {"x", "y"}), "y の x (y)");
  EXPECT_EQ(FillIn("100%% of %s", {"them"}), "100% of them");
}

TEST(FillIn, LeavesWhatIsNoBlankAndEmptiesABlankWithoutValue) {
  EXPECT_EQ(FillIn("%d %1$d %0$s %s %", {"a"}), "%d %1$d %0$s a %");
  EXPECT_EQ(FillIn("%s and %s; %3$s", {"one"}), "one and ; ");
  // A value is put in as it is, never read for blanks.
  EXPECT_EQ(FillIn("[%s]", {"%s %%"}), "[%s %%]");
}

}  // namespace
