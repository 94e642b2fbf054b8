/*
 * Checks how a scan's records are staged: they gather in a temporary file beside the list's place
 * and replace the list only on Commit. Discard, or destroying the object uncommitted, removes the
 * temporary file. If the root refuses files the per-user folder is used, and if that refuses too
 * the records stay in memory. A caller therefore writes, commits, and on false looks at Held.
 */
#include "iconlist/staged_icon_list.h"

#include <gtest/gtest.h>

#include "iconlist/icon_list.h"
#include "iconlist/list_record.h"
#include "platform/fakes/memory_files.h"

namespace {

const std::string RootList = "C:\\ピクリム.pth";
const std::string RootTemp = "C:\\ピクリム.pth.tmp";
const std::string UserList = "C:\\Users\\user\\AppData\\Local\\Pikrim\\ピクリム.pth";

TEST(StagedIconList, RecordsBecomeTheListOnlyWhenCommitted) {
  MemoryFiles files;
  auto staged = StagedIconList::Create(files);
  ASSERT_NE(staged, nullptr);
  EXPECT_EQ(staged->Writer().Write("C:\\a.exe"), IconListWriter::Outcome::Written);
  // The record is in the temporary file as soon as Write returns, not only at the commit.
  EXPECT_EQ(files.Contents(RootTemp), MakeListRecord("C:\\a.exe"));
  EXPECT_FALSE(FileExists(files, RootList));
  EXPECT_FALSE(CheckIconList(files));  // a scan killed now leaves no list behind

  EXPECT_TRUE(staged->Commit());
  EXPECT_EQ(files.Contents(RootList), MakeListRecord("C:\\a.exe"));
  EXPECT_FALSE(files.IsFile(RootTemp));
  staged.reset();  // nothing more happens
  EXPECT_TRUE(files.IsFile(RootList));
}

TEST(StagedIconList, ACommittedEmptyListHasLengthZero) {
  MemoryFiles files;
  auto staged = StagedIconList::Create(files);
  EXPECT_TRUE(staged->Commit());
  EXPECT_EQ(files.Contents(RootList), "");
}

TEST(StagedIconList, DiscardingOrDroppingLeavesNoFile) {
  MemoryFiles files;
  auto staged = StagedIconList::Create(files);
  staged->Writer().Write("C:\\a.exe");
  staged->Discard();
  EXPECT_FALSE(files.IsFile(RootTemp));
  // After Discard there is nothing left to put in place, so a late Commit reports false and makes
  // no list.
  EXPECT_FALSE(staged->Commit());
  EXPECT_FALSE(files.IsFile(RootList));

  // The staged list is a temporary object here, destroyed at the end of this statement without a
  // commit.
  StagedIconList::Create(files)->Writer().Write("C:\\b.exe");
  EXPECT_FALSE(files.IsFile(RootTemp));
  EXPECT_FALSE(files.IsFile(RootList));
}

TEST(StagedIconList, AWriteThatFailedHalfWayLeavesOnlyWholeRecords) {
  MemoryFiles files;
  auto staged = StagedIconList::Create(files);
  staged->Writer().Write("C:\\a.exe");
  // The file takes 295 bytes: the first record of 255 and 40 bytes of the second. Commit has to
  // drop those 40, because records are found by their fixed length and a torn one would remain at
  // the end.
  files.SetFaults(RootTemp, {.fullAt = 255 + 40});
  EXPECT_EQ(staged->Writer().Write("C:\\b.exe"), IconListWriter::Outcome::Failed);
  EXPECT_EQ(files.Contents(RootTemp)->size(), 255u + 40);
  EXPECT_TRUE(staged->Commit());
  EXPECT_EQ(files.Contents(RootList), MakeListRecord("C:\\a.exe"));
}

TEST(StagedIconList, GoesBesideThePerUserListWhenTheRootRefuses) {
  MemoryFiles files;
  files.DenyCreateIn("C:\\");
  auto staged = StagedIconList::Create(files);
  ASSERT_NE(staged, nullptr);
  EXPECT_EQ(staged->TemporaryPath(), UserList + ".tmp");
  staged->Writer().Write("C:\\a.exe");
  EXPECT_TRUE(staged->Commit());
  EXPECT_EQ(files.Contents(UserList), MakeListRecord("C:\\a.exe"));
  EXPECT_EQ(FindIconList(files), UserList);
}

// Where no file can hold the records, the scan's records are held for the run.
TEST(StagedIconList, RecordsNoFileCanHoldAreHeldInMemory) {
  MemoryFiles files;
  files.AddFile(RootList, MakeListRecord("C:\\old.exe"));
  files.DenyCreateIn("C:\\");
  files.DenyCreateIn("C:\\Users\\user\\AppData\\Local\\Pikrim");
  auto staged = StagedIconList::Create(files);
  // Write reports Written for records held in memory too. The difference shows only in the false
  // from Commit and in Held.
  EXPECT_EQ(staged->Writer().Write("C:\\a.exe"), IconListWriter::Outcome::Written);
  EXPECT_FALSE(staged->Commit());
  ASSERT_NE(staged->Held(), nullptr);
  EXPECT_EQ(*staged->Held(), MakeListRecord("C:\\a.exe"));
  EXPECT_EQ(files.Contents(RootList), MakeListRecord("C:\\old.exe"));
}

TEST(StagedIconList, AListThatCannotBePutInPlaceIsDropped) {
  MemoryFiles files;
  files.AddFile(RootList, "locked by another program");
  auto staged = StagedIconList::Create(files);
  staged->Writer().Write("C:\\a.exe");
  // Set after Create, so the temporary file is made and written normally and only the step that
  // replaces the list fails.
  files.SetFaults(RootList, {.open = true});
  EXPECT_FALSE(staged->Commit());
  EXPECT_FALSE(files.IsFile(RootTemp));
  EXPECT_EQ(files.Contents(RootList), "locked by another program");
  ASSERT_NE(staged->Held(), nullptr);  // this run still shows what was found
  EXPECT_EQ(*staged->Held(), MakeListRecord("C:\\a.exe"));
}

}  // namespace
