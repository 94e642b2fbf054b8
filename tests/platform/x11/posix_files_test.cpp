/*
 * Exercises PosixFiles on a real folder tree made afresh for each test: listing, reading and
 * writing, opening, creating, replacing and deleting, record paths, drives and their probes, and
 * temporary files. Most tests use the fixture's instance, which has neither places nor boundaries;
 * those about drives and boundaries build their own. Folders are passed to listings, drives and
 * probes with a trailing slash, but to the calls that create or delete without one. Temporary
 * files are registered for the whole process, so what one instance creates is removed by a free
 * function.
 */
#include "platform/x11/posix_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/x11/temp_tree.h"
#include "platform/x11/temporary_files.h"

namespace {

// What a listing gave until it stopped, and the step that stopped it, so that a test can tell a
// folder read to its end from one that failed.
struct Listed {
  std::vector<FolderEntry> entries;
  FolderListing::Step last;
};

Listed ListAll(Files& files, const std::string& folder) {
  Listed listed;
  // The listing is used unchecked: a folder that cannot be listed must still give an object, whose
  // first step then fails.
  const std::unique_ptr<FolderListing> listing = files.ListFolder(folder);
  FolderEntry entry;
  while ((listed.last = listing->Next(entry)) == FolderListing::Step::Entry) {
    listed.entries.push_back(entry);
  }
  return listed;
}

// An entry as "name attributes", so a failure shows what differs.
std::vector<std::string> Described(const std::vector<FolderEntry>& entries) {
  std::vector<std::string> described;
  for (const FolderEntry& e : entries)
    described.push_back(e.name + " " + std::to_string(e.attributes));
  return described;
}

// The tree is declared before the files because their initialiser asks it for a path, and members
// are built in order of declaration.
class PosixFilesTest : public testing::Test {
 protected:
  TempTree tree;
  PosixFiles files{{}, tree.Path("cache/pikrim")};
};

TEST_F(PosixFilesTest, ListsEntriesInByteOrderWithTheAttributesTheScanReads) {
  using namespace FileAttribute;
  tree.AddFile("f/b.png");
  tree.AddFile("f/B.svg");
  tree.AddFile("f/.hidden.png");
  tree.AddFile("f/アイコン.png");
  tree.AddFolder("f/48x48");
  tree.AddFolder("f/.cache");
  // The targets are relative, so they resolve from the folder that holds the links, f.
  std::filesystem::create_symlink("48x48", tree.Path("f/link-to-folder"));
  std::filesystem::create_symlink("b.png", tree.Path("f/link-to-file.png"));
  std::filesystem::create_symlink("missing", tree.Path("f/dangling.png"));
  ASSERT_EQ(mkfifo(tree.Path("f/pipe.png").c_str(), 0600), 0);

  const Listed listed = ListAll(files, tree.Path("f") + "/");
  EXPECT_EQ(listed.last, FolderListing::Step::End);
  // Byte order puts '.' (0x2E) before '4' (0x34), 'B' (0x42) before 'b' (0x62), and the Japanese
  // name last, as its first UTF-8 byte is 0xE3. A link to a file looks like the file, a link to a
  // folder is marked as a reparse point, and a dangling link or a pipe counts as System.
  const std::vector<FolderEntry> expected = {
      {".cache", Hidden | Directory},
      {".hidden.png", Hidden},
      {"48x48", Directory},
      {"B.svg", 0},
      {"b.png", 0},
      {"dangling.png", System},
      {"link-to-file.png", 0},
      {"link-to-folder", Directory | ReparsePoint},
      {"pipe.png", System},
      {"アイコン.png", 0},
  };
  EXPECT_EQ(Described(listed.entries), Described(expected));
}

TEST_F(PosixFilesTest, AFolderThatCannotBeListedGivesAListingThatFails) {
  EXPECT_EQ(ListAll(files, tree.Path("missing") + "/").last, FolderListing::Step::Failed);
  tree.AddFile("file.png");
  EXPECT_EQ(ListAll(files, tree.Path("file.png") + "/").last, FolderListing::Step::Failed);
  tree.AddFolder("empty");
  // An empty folder ends at once and must not be taken for a failure.
  EXPECT_EQ(ListAll(files, tree.Path("empty") + "/").last, FolderListing::Step::End);
}

TEST_F(PosixFilesTest, ReadsWritesMeasuresAndCutsFiles) {
  const std::string path = tree.Path("data");
  const std::unique_ptr<RandomAccessFile> file = files.CreateEmpty(path);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Length(), 0u);
  EXPECT_TRUE(file->WriteAt(0, "abcdef"));
  EXPECT_TRUE(file->WriteAt(10, "xyz"));  // grows the file, a gap of NULs between
  // Three bytes written at offset 10 end at 13; bytes 6 to 9 are the gap.
  EXPECT_EQ(file->Length(), 13u);
  std::string read;
  EXPECT_TRUE(file->ReadAt(2, 3, read));
  EXPECT_EQ(read, "cde");
  // Only two bytes lie past offset 11, and a short read counts as a failure.
  EXPECT_FALSE(file->ReadAt(11, 5, read));  // fewer bytes than asked
  EXPECT_TRUE(file->SetLength(4));
  EXPECT_TRUE(file->Flush());

  const std::unique_ptr<RandomAccessFile> again = files.OpenForReading(path);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Length(), 4u);
  EXPECT_TRUE(again->ReadAt(0, 4, read));
  EXPECT_EQ(read, "abcd");
  EXPECT_FALSE(again->WriteAt(0, "no"));  // opened for reading only

  EXPECT_NE(files.CreateEmpty(path), nullptr);  // an existing file is emptied
  EXPECT_EQ(files.OpenForReading(path)->Length(), 0u);
}

TEST_F(PosixFilesTest, OnlyARegularFileOpensForReading) {
  tree.AddFile("file");
  tree.AddFolder("folder");
  ASSERT_EQ(mkfifo(tree.Path("pipe").c_str(), 0600), 0);  // would block an open without a writer
  EXPECT_TRUE(files.CanOpenForReading(tree.Path("file")));
  EXPECT_FALSE(files.CanOpenForReading(tree.Path("folder")));
  EXPECT_FALSE(files.CanOpenForReading(tree.Path("pipe")));
  EXPECT_FALSE(files.CanOpenForReading(tree.Path("missing")));
  EXPECT_FALSE(files.CanOpenForReading(""));
  // A C string would end at the NUL and name the existing file, so the path must be refused whole
  // instead of being opened up to there.
  EXPECT_FALSE(files.CanOpenForReading(tree.Path("file") + std::string(1, '\0') + "x"));
  if (geteuid() != 0) {  // root reads every file
    chmod(tree.Path("file").c_str(), 0);
    EXPECT_FALSE(files.CanOpenForReading(tree.Path("file")));
  }
}

TEST_F(PosixFilesTest, CreatesFoldersWithTheirParentsDeletesAndReplacesFiles) {
  const std::string folder = tree.Path("a/b/c");
  EXPECT_TRUE(files.CreateFolder(folder));
  EXPECT_TRUE(files.CreateFolder(folder));  // there already
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  tree.AddFile("plain");
  EXPECT_FALSE(files.CreateFolder(tree.Path("plain")));
  // A plain file stands where the parent folder would have to be.
  EXPECT_FALSE(files.CreateFolder(tree.Path("plain/below")));

  tree.AddFile("new", "new");
  tree.AddFile("old", "old");
  EXPECT_TRUE(files.Replace(tree.Path("new"), tree.Path("old")));
  EXPECT_FALSE(std::filesystem::exists(tree.Path("new")));
  std::string read;
  EXPECT_TRUE(files.OpenForReading(tree.Path("old"))->ReadAt(0, 3, read));
  EXPECT_EQ(read, "new");
  // The first Replace moved the source away, so a second one has nothing to work on.
  EXPECT_FALSE(files.Replace(tree.Path("new"), tree.Path("old")));  // nothing to move

  EXPECT_TRUE(files.Delete(tree.Path("old")));
  EXPECT_FALSE(files.Delete(tree.Path("old")));
  EXPECT_FALSE(files.Delete(folder));  // a folder is not a file
}

TEST_F(PosixFilesTest, ARecordHoldsAPathOfUpTo255BytesAsItIs) {
  // One slash, 250 letters and four bytes of extension make 255; the path with 251 letters is one
  // byte too long and gets no encoding, rather than a shortened one.
  const std::string fits = "/" + std::string(250, 'a') + ".png";
  EXPECT_EQ(fits.size(), 255u);
  EXPECT_EQ(files.EncodeRecordPath(fits), fits);
  EXPECT_EQ(files.EncodeRecordPath("/" + std::string(251, 'a') + ".png"), std::nullopt);
  EXPECT_EQ(files.EncodeRecordPath("/usr/share/アイコン.png"), "/usr/share/アイコン.png");
  std::string decoded;
  files.DecodeRecordPath("/usr/share/アイコン.png", decoded);
  EXPECT_EQ(decoded, "/usr/share/アイコン.png");
}

TEST_F(PosixFilesTest, TheDrivesAreTheGivenPlacesAndFixedOnesWhenTheyExist) {
  tree.AddFolder("icons");
  // The first list holds the places, the second the boundaries, here none. Only the icons folder
  // exists on disk; the other two are missing on purpose.
  PosixFiles places({{{tree.Path("icons") + "/", DriveType::Fixed},
                      {tree.Path("pixmaps") + "/", DriveType::Fixed},
                      {tree.Path("share") + "/", DriveType::Remote}},
                     {}},
                    tree.Path("cache"));
  // Each root is followed by a NUL, the last one too.
  EXPECT_EQ(places.DriveList(), tree.Path("icons") + "/" + '\0' + tree.Path("pixmaps") + "/" +
                                    '\0' + tree.Path("share") + "/" + '\0');
  EXPECT_EQ(places.TypeOfDrive(tree.Path("icons") + "/"), DriveType::Fixed);
  // A fixed place is looked up on disk: this one is missing, so it has no root. The share is
  // missing as well, yet keeps its type.
  EXPECT_EQ(places.TypeOfDrive(tree.Path("pixmaps") + "/"), DriveType::NoRootDir);
  // A share is not asked; its probe tells whether it answers.
  EXPECT_EQ(places.TypeOfDrive(tree.Path("share") + "/"), DriveType::Remote);
  // This folder exists but is not among the given places, which is enough for it to be no drive.
  EXPECT_EQ(places.TypeOfDrive(tree.Path() + "/"), DriveType::NoRootDir);
  EXPECT_EQ(places.IconListFolder(), tree.Path("cache"));
  EXPECT_EQ(places.LocalAppDataFolder(), std::nullopt);
}

// Waits for the probe's thread, however long the machine takes to start it.
bool AnswersAtLast(DriveProbe& probe) {
  // 6000 polls with 10 ms between them wait about a minute before giving up.
  for (int polls = 0; polls < 6000; ++polls) {
    if (probe.Answered()) return true;
    usleep(10000);
  }
  return false;
}

TEST_F(PosixFilesTest, AProbeAnswersForARootWhateverItAnswers) {
  tree.AddFolder("share");
  // The probe is a temporary that lives until the whole statement ends, so it outlasts the
  // polling.
  EXPECT_TRUE(AnswersAtLast(*files.ProbeRoot(tree.Path("share") + "/")));
  EXPECT_TRUE(AnswersAtLast(*files.ProbeRoot(tree.Path("missing") + "/")));
  // The length is given because the constructor would otherwise stop at the NUL and probe "/a".
  EXPECT_TRUE(AnswersAtLast(*files.ProbeRoot(std::string("/a\0b", 4))));
}

TEST_F(PosixFilesTest, ABoundaryIsListedAsALinkToAFolderWithoutBeingLookedAt) {
  using namespace FileAttribute;
  tree.AddFolder("c/mounted");
  tree.AddFolder("c/.hidden-mount");
  tree.AddFolder("c/plain");
  tree.AddFile("c/mounted-file");
  // One boundary is a plain file, yet it is expected as a linked folder: its type comes from the
  // boundary list, not from the disk. Hidden still follows from the leading dot. The listed folder
  // is a boundary itself, which does not stop it from being listed when asked for directly.
  PosixFiles bounded({{},
                      {tree.Path("c/mounted"), tree.Path("c/.hidden-mount"),
                       tree.Path("c/mounted-file"), tree.Path("c")}},
                     tree.Path("cache"));
  const Listed listed = ListAll(bounded, tree.Path("c") + "/");
  EXPECT_EQ(listed.last, FolderListing::Step::End);
  EXPECT_EQ(Described(listed.entries),
            Described({{".hidden-mount", Hidden | Directory | ReparsePoint},
                       {"mounted", Directory | ReparsePoint},
                       {"mounted-file", Directory | ReparsePoint},
                       {"plain", Directory}}));
}

TEST_F(PosixFilesTest, TheProgramFolderHoldsTheRunningProgram) {
  const std::string folder = files.ProgramFolder();
  ASSERT_TRUE(folder.starts_with('/'));
  // The name is that of the test program's own binary; renaming that target means changing it
  // here.
  EXPECT_TRUE(std::filesystem::exists(folder + "/pikrim_x11_tests"));
}

}  // namespace

namespace {

// A stage that never reached its place does not outlive the program: a
// clean-up at exit (also exit() from a lost X connection) deletes it.
TEST(PosixFilesTemporary, OneMovedIntoPlaceIsKeptAndOneLeftIsRemovedAtTheEnd) {
  TempTree tree;
  PosixFiles files({}, tree.Path());
  ASSERT_NE(files.CreateTemporary(tree.Path("list.tmp")), nullptr);
  // Moving the file into place must also end its registration under the old name.
  ASSERT_TRUE(files.Replace(tree.Path("list.tmp"), tree.Path("list")));
  ASSERT_NE(files.CreateTemporary(tree.Path("other.tmp")), nullptr);
  // The block runs in a child process, so second.tmp is registered there and not here. Its removal
  // is therefore the work of the child's exit, not of the call below.
  EXPECT_EXIT(
      {
        files.CreateTemporary(tree.Path("second.tmp"));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  RemoveTemporaryFiles();
  EXPECT_TRUE(files.CanOpenForReading(tree.Path("list")));
  EXPECT_FALSE(files.CanOpenForReading(tree.Path("other.tmp")));
  EXPECT_FALSE(files.CanOpenForReading(tree.Path("second.tmp")));
}

TEST(PosixFilesTemporary, ACreationThatFailsSaysWhy) {
  TempTree tree;
  PosixFiles files({}, tree.Path());
  // The parent folder does not exist, and creating a temporary file does not make it.
  EXPECT_EQ(files.CreateTemporary(tree.Path("missing/list.tmp")), nullptr);
  EXPECT_EQ(files.LastFailure(), "No such file or directory");
}

}  // namespace
