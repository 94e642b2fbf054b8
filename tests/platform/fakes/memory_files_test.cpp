/*
 * Tests the in-memory file system that other tests use in place of a disk: opening, creating,
 * writing, listing and replacing files, drives, and the faults a test can arrange. A test sets up
 * a tree with calls such as AddFile, SetFaults or SetRootAnswersAfter, then works through the same
 * calls as the program and looks at the contents afterwards. Paths are Windows paths compared
 * without regard to case. ListAll drains a folder listing for the tests that check entries and
 * their order.
 */
#include "platform/fakes/memory_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// AddFile also creates the folders on the way, so C:\Data exists without an AddFolder call. A
// folder can be neither opened nor deleted as a file, with or without its trailing backslash.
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
  // Writing past the end fills the gap with zero bytes: two bytes at offset 2 of an empty file
  // make it 4 long.
  EXPECT_TRUE(file->WriteAt(2, "xy"));
  // The length is given because the text starts with a zero byte; without it the string would end
  // there and be empty.
  EXPECT_EQ(files.Contents("C:\\f"), std::string("\0\0xy", 4));
  EXPECT_EQ(file->Length(), 4u);
  // ReadAt replaces whatever the buffer held, including its length.
  std::string read = "longer than read";
  EXPECT_TRUE(file->ReadAt(2, 2, read));
  EXPECT_EQ(read, "xy");
  EXPECT_TRUE(file->ReadAt(0, 4, read));
  EXPECT_EQ(read, std::string("\0\0xy", 4));
  // A read must fit entirely: offset 3 plus 2 bytes passes the length of 4, and the call fails
  // instead of returning one byte. Offset 5 already lies beyond the end, so even an empty read
  // fails.
  EXPECT_FALSE(file->ReadAt(3, 2, read));
  EXPECT_FALSE(file->ReadAt(5, 0, read));
  EXPECT_FALSE(files.OpenForReading("C:\\f")->WriteAt(0, "z"));  // read-only
}

// Each fault affects its own operations. The open fault also blocks creating and deleting, the
// length fault still lets the file open, and the write fault lets CreateEmpty succeed and fails
// only at WriteAt.
TEST(MemoryFiles, ArrangedFaultsHold) {
  MemoryFiles files;
  files.AddFile("C:\\locked", "x");
  files.AddFile("C:\\unmeasured", "x");
  files.AddFile("C:\\stuck", "x");
  files.SetFaults("C:\\locked", {.open = true});
  files.SetFaults("C:\\unmeasured", {.length = true});
  files.SetFaults("C:\\stuck", {.write = true, .remove = true});

  EXPECT_FALSE(files.CanOpenForReading("C:\\locked"));
  EXPECT_EQ(files.CreateEmpty("C:\\locked"), nullptr);
  EXPECT_FALSE(files.Delete("C:\\locked"));
  EXPECT_EQ(files.OpenForReading("C:\\unmeasured")->Length(), std::nullopt);
  EXPECT_FALSE(files.CreateEmpty("C:\\stuck")->WriteAt(0, "y"));
  EXPECT_FALSE(files.Delete("C:\\stuck"));
  EXPECT_TRUE(files.IsFile("C:\\stuck"));
}

TEST(MemoryFiles, EncodesPathsAsTheyStandUnlessArrangedOtherwise) {
  MemoryFiles files;
  // The second argument is the short path to record instead. Without it the path has no encoding
  // at all, and callers get nullopt.
  files.SetUnencodable("C:\\Ω\\a.exe", "C:\\7D1E~1\\A.EXE");
  files.SetUnencodable("C:\\Ω\\b.exe");
  EXPECT_EQ(files.EncodeRecordPath("C:\\ピクリム.exe"), "C:\\ピクリム.exe");
  EXPECT_EQ(files.EncodeRecordPath("C:\\Ω\\a.exe"), "C:\\7D1E~1\\A.EXE");
  EXPECT_EQ(files.EncodeRecordPath("C:\\Ω\\b.exe"), std::nullopt);
  // Starts longer than the result, so leftover characters would show if decoding did not replace
  // the whole string.
  std::string decoded = "C:\\a longer path";
  files.DecodeRecordPath("C:\\x", decoded);
  EXPECT_EQ(decoded, "C:\\x");
}

}  // namespace

namespace {

using Step = FolderListing::Step;

// Every entry of a listing up to its end or failure, as "name:attributes",
// and how it ended.
std::pair<std::vector<std::string>, Step> ListAll(Files& files, const std::string& folder) {
  std::vector<std::string> entries;
  // Even a missing folder yields a listing object, used here unchecked; the failure comes from
  // Next as Step::Failed.
  const std::unique_ptr<FolderListing> listing = files.ListFolder(folder);
  FolderEntry entry;
  // Declared outside the loop because the step that ends it, End or Failed, is part of the result.
  Step step;
  while ((step = listing->Next(entry)) == Step::Entry) {
    entries.push_back(entry.name + ":" + std::to_string(entry.attributes));
  }
  return {entries, step};
}

using Names = std::vector<std::string>;

TEST(MemoryFiles, ListsAFolderInTheOrderItsEntriesWereAdded) {
  MemoryFiles files;
  files.AddFile("C:\\Data\\Zeta.EXE", "");
  files.AddFolder("C:\\Data\\Sub");
  files.AddFile("C:\\Data\\alpha.txt", "");
  files.AddFile("C:\\Data\\Sub\\deep.dll", "");
  // Hidden is 2 and Archive 32, hence the 34 below. A plain file shows 32 and a folder 16.
  files.SetAttributes("C:\\Data\\alpha.txt", FileAttribute::Hidden | FileAttribute::Archive);
  // Only direct entries appear: deep.dll is in Sub and is not listed here.
  EXPECT_EQ(
      ListAll(files, "C:\\Data\\"),
      std::make_pair(Names{".:16", "..:16", "Zeta.EXE:32", "Sub:16", "alpha.txt:34"}, Step::End));
  files.AddFile("c:\\DATA\\zeta.exe", "new");  // the same file: its place stays
  // Removing the last file of Sub leaves the folder itself, which then lists just its two dot
  // entries.
  files.Delete("C:\\Data\\Sub\\deep.dll");
  EXPECT_EQ(ListAll(files, "c:\\data").first.size(), 5u);
  EXPECT_EQ(ListAll(files, "C:\\Data\\Sub\\").first, (Names{".:16", "..:16"}));
}

TEST(MemoryFiles, ARootHasNoDotEntriesAndAMissingFolderListsNothing) {
  MemoryFiles files("C:\\Saver", std::nullopt);
  files.AddDrive("D:\\", DriveType::Fixed);
  files.AddFile("D:\\a.ico", "");
  EXPECT_EQ(ListAll(files, "D:\\").first, (Names{"a.ico:32"}));
  EXPECT_EQ(ListAll(files, "E:\\Nowhere\\").second, Step::Failed);
  // A file's path with a backslash after it is no folder, so listing it fails like a missing one.
  EXPECT_EQ(ListAll(files, "D:\\a.ico\\").second, Step::Failed);
  EXPECT_EQ(files.ListingsOf("d:\\"), 1);
}

TEST(MemoryFiles, AListingFailsAfterTheArrangedNumberOfEntries) {
  MemoryFiles files;
  for (const char* name : {"a", "b", "c"}) files.AddFile(std::string("C:\\F\\") + name, "");
  // The number counts real entries, not the dot entries: 2 lets "." and "..", then a and b through
  // before the failure, and 0 still gives both dots.
  files.SetFaults("C:\\F", {.listFailsAfter = 2});
  EXPECT_EQ(ListAll(files, "C:\\F\\"),
            std::make_pair(Names{".:16", "..:16", "a:32", "b:32"}, Step::Failed));
  files.SetFaults("C:\\F", {.listFailsAfter = 0});
  EXPECT_EQ(ListAll(files, "C:\\F\\"), std::make_pair(Names{".:16", "..:16"}, Step::Failed));
}

TEST(MemoryFiles, AListingIsASnapshot) {
  MemoryFiles files;
  files.AddFile("C:\\F\\a", "");
  const std::unique_ptr<FolderListing> listing = files.ListFolder("C:\\F\\");
  files.AddFile("C:\\F\\b", "");
  files.Delete("C:\\F\\a");
  FolderEntry entry;
  int entries = 0;
  while (listing->Next(entry) == Step::Entry) ++entries;
  EXPECT_EQ(entries, 3);  // ".", ".." and a
}

TEST(MemoryFiles, DrivesKeepTheirOrderAndTypes) {
  MemoryFiles files;
  files.AddDrive("A:\\", DriveType::Removable);
  files.AddDrive("C:\\", DriveType::Fixed);
  files.AddDrive("F:\\", DriveType::Remote);
  // Each root is three characters and a closing zero byte, so three drives take 3 * 4 = 12 bytes.
  // The explicit length keeps the embedded zeros in the string.
  EXPECT_EQ(files.DriveList(), std::string("A:\\\0C:\\\0F:\\\0", 12));
  EXPECT_EQ(files.TypeOfDrive("f:\\"), DriveType::Remote);
  EXPECT_EQ(files.TypeOfDrive("Q:\\"), DriveType::NoRootDir);
  EXPECT_EQ(files.TypeOfDrive(""), DriveType::NoRootDir);
}

// The delay counts calls of Answered, not time: with 3, two calls say no and the third says yes.
// With nullopt the probe stays unanswered, as for a drive that hangs.
TEST(MemoryFiles, RootsAnswerAtOnceUnlessArranged) {
  MemoryFiles files;
  files.SetRootAnswersAfter("F:\\", 3);
  files.SetRootAnswersAfter("G:\\", std::nullopt);
  EXPECT_TRUE(files.ProbeRoot("C:\\")->Answered());
  const std::unique_ptr<DriveProbe> late = files.ProbeRoot("f:\\");
  EXPECT_FALSE(late->Answered());
  EXPECT_FALSE(late->Answered());
  EXPECT_TRUE(late->Answered());
  const std::unique_ptr<DriveProbe> never = files.ProbeRoot("G:\\");
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(never->Answered());
}

TEST(MemoryFiles, ReplaceMovesAFileOverAnother) {
  MemoryFiles files;
  files.AddFile("C:\\list.tmp", "new");
  files.AddFile("C:\\list", "old");
  EXPECT_TRUE(files.Replace("C:\\list.tmp", "C:\\list"));
  EXPECT_EQ(files.Contents("C:\\list"), "new");
  EXPECT_FALSE(files.IsFile("C:\\list.tmp"));
  // The replaced file appears once, under the target's name, after the folders that a new
  // MemoryFiles already has.
  EXPECT_EQ(ListAll(files, "C:\\").first, (Names{"Program Files:16", "Users:16", "list:32"}));

  EXPECT_FALSE(files.Replace("C:\\missing", "C:\\list"));
  files.AddFile("C:\\locked", "x");
  files.SetFaults("C:\\locked", {.open = true});
  files.AddFile("C:\\b.tmp", "b");
  // A target that cannot be opened, or is a folder, refuses the move. The source must survive this
  // with its contents, as the last check shows.
  EXPECT_FALSE(files.Replace("C:\\b.tmp", "C:\\locked"));
  EXPECT_FALSE(files.Replace("C:\\b.tmp", "C:\\Users"));
  EXPECT_EQ(files.Contents("C:\\b.tmp"), "b");
}

TEST(MemoryFiles, AFullDiskTakesWhatFitsAndFailsTheWrite) {
  MemoryFiles files;
  auto file = files.CreateEmpty("C:\\f");
  // Set after the file was opened, and it still applies to the open handle.
  files.SetFaults("C:\\f", {.fullAt = 5});
  EXPECT_TRUE(file->WriteAt(0, "abc"));
  // Four bytes at offset 3 would reach 7, but the disk is full at 5. "de" is kept and the write
  // still reports failure, so a caller can be left with a partly written record.
  EXPECT_FALSE(file->WriteAt(3, "defg"));
  EXPECT_EQ(files.Contents("C:\\f"), "abcde");
  // Shrinking works on a full disk, which lets a caller cut off the partial write.
  EXPECT_TRUE(file->SetLength(3));
  EXPECT_EQ(files.Contents("C:\\f"), "abc");
  EXPECT_TRUE(file->Flush());
}

}  // namespace
