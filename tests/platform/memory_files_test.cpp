/*
 * Tests the in-memory file system of the soft platform: name matching, creating, writing, arranged
 * faults and the encoding of record paths. A test adds files, may attach faults to single paths,
 * then acts through the file calls and checks contents or results. Reads and decoding return their
 * text directly here, with nullopt for a read that fails.
 */
#include "platform/soft/memory_files.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryFiles, FoldersAreNotFilesAndNamesIgnoreCase) {
  MemoryFiles files;
  files.AddFile("C:\\Data\\A.txt", "abc");
  EXPECT_TRUE(files.CanOpenForReading("c:\\DATA\\a.TXT"));
  EXPECT_FALSE(files.CanOpenForReading("C:\\Data"));
  EXPECT_FALSE(files.CanOpenForReading("C:\\Data\\"));
  EXPECT_FALSE(files.CanOpenForReading("C:\\Data\\B.txt"));
  EXPECT_FALSE(files.Delete("C:\\Data"));
  EXPECT_TRUE(files.IsFolder("C:\\"));
}

TEST(MemoryFiles, CreatesOnlyInAnExistingFolderThatAllowsIt) {
  MemoryFiles files;
  EXPECT_EQ(files.CreateEmpty("C:\\Missing\\x"), nullptr);
  files.DenyCreateIn("C:\\");
  EXPECT_EQ(files.CreateEmpty("C:\\x"), nullptr);
  EXPECT_FALSE(files.CreateFolder("C:\\New"));
  EXPECT_NE(files.CreateEmpty("C:\\Program Files\\Pikrim\\x"), nullptr);
  EXPECT_TRUE(files.CreateFolder("C:\\Program Files\\Pikrim\\Sub"));
  EXPECT_TRUE(files.CreateFolder("C:\\Program Files\\Pikrim\\Sub"));  // exists already
}

TEST(MemoryFiles, CreateEmptiesAnExistingFileAndWritesGrowIt) {
  MemoryFiles files;
  files.AddFile("C:\\f", "old contents");
  auto file = files.CreateEmpty("C:\\f");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(files.Contents("C:\\f"), "");
  // Starts beyond the end of the emptied file, so offsets 0 and 1 become zero bytes and the length
  // is 4.
  EXPECT_TRUE(file->WriteAt(2, "xy"));
  EXPECT_EQ(files.Contents("C:\\f"), std::string("\0\0xy", 4));
  EXPECT_EQ(file->Length(), 4u);
  EXPECT_EQ(file->ReadAt(2, 2), "xy");
  // Two bytes from offset 3 would pass the end at 4. The read fails as a whole and does not return
  // the one byte there is.
  EXPECT_EQ(file->ReadAt(3, 2), std::nullopt);
  EXPECT_FALSE(files.OpenForReading("C:\\f")->WriteAt(0, "z"));  // read-only
}

TEST(MemoryFiles, ArrangedFaultsHold) {
  MemoryFiles files;
  files.AddFile("C:\\locked", "x");
  files.AddFile("C:\\unmeasured", "x");
  files.AddFile("C:\\stuck", "x");
  // An open fault alone also stops CreateEmpty and Delete on the path.
  files.SetFaults("C:\\locked", {.open = true});
  files.SetFaults("C:\\unmeasured", {.length = true});
  files.SetFaults("C:\\stuck", {.write = true, .remove = true});

  EXPECT_FALSE(files.CanOpenForReading("C:\\locked"));
  EXPECT_EQ(files.CreateEmpty("C:\\locked"), nullptr);
  EXPECT_FALSE(files.Delete("C:\\locked"));
  EXPECT_EQ(files.OpenForReading("C:\\unmeasured")->Length(), std::nullopt);
  // CreateEmpty succeeds here, as the write fault shows only once data is written.
  EXPECT_FALSE(files.CreateEmpty("C:\\stuck")->WriteAt(0, "y"));
  EXPECT_FALSE(files.Delete("C:\\stuck"));
  EXPECT_TRUE(files.IsFile("C:\\stuck"));
}

TEST(MemoryFiles, EncodesPathsAsTheyStandUnlessArrangedOtherwise) {
  MemoryFiles files;
  // With a second argument the fake records that short path instead; the call below without one
  // leaves the path with no encoding.
  files.SetUnencodable("C:\\Ω\\a.exe", "C:\\7D1E~1\\A.EXE");
  files.SetUnencodable("C:\\Ω\\b.exe");
  EXPECT_EQ(files.EncodeRecordPath("C:\\ピクリム.exe"), "C:\\ピクリム.exe");
  EXPECT_EQ(files.EncodeRecordPath("C:\\Ω\\a.exe"), "C:\\7D1E~1\\A.EXE");
  EXPECT_EQ(files.EncodeRecordPath("C:\\Ω\\b.exe"), std::nullopt);
  EXPECT_EQ(files.DecodeRecordPath("C:\\x"), "C:\\x");
}

}  // namespace
