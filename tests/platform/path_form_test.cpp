/*
 * Checks that a leading slash decides a path's separator, and that joining adds a separator only
 * where the folder does not already end in one.
 */
#include "platform/path_form.h"

#include <gtest/gtest.h>

namespace {

TEST(PathForm, APathStartingWithASlashIsPosixEveryOtherWindows) {
  EXPECT_EQ(SeparatorOf("/usr/share/icons/"), '/');
  EXPECT_EQ(SeparatorOf("/"), '/');
  EXPECT_EQ(SeparatorOf("C:\\Windows"), '\\');
  EXPECT_EQ(SeparatorOf("\\\\server\\share"), '\\');
  EXPECT_EQ(SeparatorOf(""), '\\');
}

TEST(PathForm, JoinPutsOneSeparatorOfTheFolderFormBetween) {
  EXPECT_EQ(JoinPath("/home/u/.cache/pikrim", "ピクリム.pth"),
            "/home/u/.cache/pikrim/ピクリム.pth");
  // The root already ends in its separator, so a second one would give "//a".
  EXPECT_EQ(JoinPath("/", "a"), "/a");
  EXPECT_EQ(JoinPath("/tmp/", "a"), "/tmp/a");
  EXPECT_EQ(JoinPath("C:\\Local", "Pikrim"), "C:\\Local\\Pikrim");
  EXPECT_EQ(JoinPath("C:\\", "a"), "C:\\a");
}

}  // namespace
