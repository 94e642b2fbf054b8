#include "platform/x11/list_lock_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/x11/temp_tree.h"
#include "platform/x11/temporary_files.h"

namespace {

// flock() locks belong to an open file: a second open in this process stands
// for another process.
TEST(ListLockFile, OneHolderAtATimeAndItsProgressReachesTheOthers) {
  TempTree tree;
  const std::string list = tree.Path("ピクリム.pth");
  std::unique_ptr<ListLock> held = TryLockListFile(list);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(TryLockListFile(list), nullptr);
  EXPECT_EQ(ProgressOfListLockFile(list), "");

  held->ShareProgress("12/345 /usr/share/icons/a.png");
  held->ShareProgress("13/346 shared too soon after the last");
  EXPECT_EQ(ProgressOfListLockFile(list), "12/345 /usr/share/icons/a.png");

  held.reset();
  EXPECT_EQ(ProgressOfListLockFile(list), "");
  EXPECT_NE(TryLockListFile(list), nullptr);
}

// Where the lock file cannot be made (a file in the folder's place), nothing
// could be written beside the list either: the lock is had, and shares nothing.
TEST(ListLockFile, AFolderThatCannotHoldTheLockGivesALockOfNoOne) {
  TempTree tree;
  tree.AddFile("cache", "a file, not a folder");
  const std::string list = tree.Path("cache/ピクリム.pth");
  std::unique_ptr<ListLock> first = TryLockListFile(list);
  ASSERT_NE(first, nullptr);
  first->ShareProgress("1/1 x");
  EXPECT_NE(TryLockListFile(list), nullptr);
  EXPECT_EQ(ProgressOfListLockFile(list), "");
}

TEST(TemporaryFiles, ThoseStillRegisteredAreRemovedAndTheOthersKept) {
  TempTree tree;
  tree.AddFile("kept.tmp");
  tree.AddFile("left.tmp");
  RegisterTemporaryFile(tree.Path("kept.tmp"));
  RegisterTemporaryFile(tree.Path("left.tmp"));
  ForgetTemporaryFile(tree.Path("kept.tmp"));
  RemoveTemporaryFiles();
  struct stat info;
  EXPECT_EQ(stat(tree.Path("kept.tmp").c_str(), &info), 0);
  EXPECT_NE(stat(tree.Path("left.tmp").c_str(), &info), 0);
}

}  // namespace
