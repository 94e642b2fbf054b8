/*
 * Checks the walk over the drives and the string helpers it rests on. ScanTest surrounds a
 * DriveScan with an in-memory drive C:, scripted icon counts and a view that logs its calls. Each
 * test first sets up files, attributes and faults, then runs the scan, then compares the list's
 * bytes, the logs and the counters. The logs keep their order, so the tests fix when a file is met
 * as well as whether it is.
 */
#include "iconlist/scan.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "iconlist/icon_list_writer.h"
#include "iconlist/list_record.h"
#include "platform/fakes/memory_files.h"

namespace {

using Strings = std::vector<std::string>;

// Icon counts by path; notes every file it was asked about.
class CountingIcons : public IconSource {
 public:
  std::map<std::string, int> counts;
  Strings asked;
  int CountIcons(const std::string& path) override {
    // Noted before the lookup, so a file without a count shows up too; a path missing from asked
    // was never opened for its icons.
    asked.push_back(path);
    const auto found = counts.find(path);
    return found == counts.end() ? 0 : found->second;
  }
  bool DrawIcon(const std::string&, int, Surface&) override { return false; }
  bool DrawIconFile(const std::string&, Surface&) override { return false; }
};

// What the window was shown and asked, in order.
class RecordingView : public ScanView {
 public:
  Strings files, counts, events;
  std::set<std::string> silentRoots;  // network roots that do not answer
  int pumps = 0;

  void ShowFile(const std::string& path) override {
    files.push_back(path);
    events.push_back("file " + path);
  }
  void ShowCounts(std::int32_t found, std::int32_t seen) override {
    // Kept out of events, so the tests that compare the whole event log need no counter entries.
    counts.push_back(std::to_string(found) + "/" + std::to_string(seen));
  }
  void LetEventsRun() override {
    ++pumps;
    events.push_back("pump");
  }
  bool NetworkRootAnswers(const std::string& root) override {
    events.push_back("probe " + root);
    // A root answers unless a test has named it silent.
    return !silentRoots.contains(root);
  }
};

// The list holds records of a fixed 255 bytes with no separator, so expected lists are built by
// joining padded paths.
std::string Padded(const std::string& path) { return MakeListRecord(path); }

class ScanTest : public testing::Test {
 protected:
  ScanTest() { files.AddDrive("C:\\", DriveType::Fixed); }

  // Runs the scan over every drive, writing the list at the root of Z:, a
  // drive that is not scanned.
  void ScanAll() {
    writer = CreateIconList(files);
    DriveScan scan(files, icons, view, writer.get());
    scan.ScanDrives();
    // Copied out because the scan ends with this function, while the tests read the counters
    // afterwards.
    found = scan.FoundCount;
    seen = scan.SeenCount;
  }
  // Dereferences the contents, so the list must have been created first.
  std::string List() const { return *files.Contents(kList); }

  // Must stay the path that CreateIconList picks for the program folder given to files below.
  static constexpr const char* kList = "Z:\\ピクリム.pth";
  MemoryFiles files{"Z:\\Pikrim", std::nullopt};
  CountingIcons icons;
  RecordingView view;
  std::unique_ptr<IconListWriter> writer;
  std::int32_t found = 0, seen = 0;
};

// Positions count characters from 1. The call corrects a position below 1 but does not move past
// what it copied; the caller has to do that. In the first case the root takes characters 1 to 3
// and the delimiter is the 4th, so the second root is read from 5.
TEST(TakeUntil, CopiesUpToTheDelimiter) {
  struct Case {
    std::string text;
    std::int16_t pos;
    std::string delim;
    std::string result;
    std::int16_t posAfter;
  };
  // Built by count, since a "\0" literal would turn into an empty string.
  const std::string nul(1, '\0');
  const Case cases[] = {
      {"A:\\" + nul + "C:\\" + nul, 1, nul, "A:\\", 1},
      {"A:\\" + nul + "C:\\" + nul, 5, nul, "C:\\", 5},
      {"abc", 0, ",", "abc", 1},  // pos 0 or less counts as 1
      {"abc", -7, ",", "abc", 1},
      {"a,b", 2, ",", "", 2},
      {"abc", 4, ",", "", 4},  // beyond the end
      {"abc", 9, ",", "", 9},
      {"a,b", 1, ",b", "a,b", 1},      // only a one-character delim can stop the copy
      {"ピク,リム", 2, ",", "ク", 2},  // characters, not bytes
  };
  for (const Case& c : cases) {
    // A copy, because TakeUntil writes the corrected position back through its argument.
    std::int16_t pos = c.pos;
    EXPECT_EQ(TakeUntil(c.text, pos, c.delim), c.result) << c.text << " from " << c.pos;
    EXPECT_EQ(pos, c.posAfter);
  }
}

// A path ending in a separator loses just that, and one ending in a file name loses the name too.
// Without a separator a bare drive stays whole, while a bare name has no folder and gives an empty
// string.
TEST(PathHead, KeepsTheFolderWithoutItsFinalSeparator) {
  EXPECT_EQ(PathHead("C:\\WINDOWS\\"), "C:\\WINDOWS");
  EXPECT_EQ(PathHead("C:\\"), "C:");
  EXPECT_EQ(PathHead("C:"), "C:");
  EXPECT_EQ(PathHead("C:\\WINDOWS\\notepad.exe"), "C:\\WINDOWS");
  EXPECT_EQ(PathHead("readme"), "");
  EXPECT_EQ(PathHead(""), "");
}

TEST(IsIconKind, TestsTheLastThreeCharactersOnly) {
  // No dot is asked for, so SETUPEXE and even EXE alone count, in either case.
  for (const char* yes :
       {"C:\\A.ICO", "c:\\a.exe", "x.Dll", "s.scr", "a.ani", "c.cpl", "C:\\SETUPEXE", "EXE"}) {
    EXPECT_TRUE(IsIconKind(yes)) << yes;
  }
  // The trailing space makes the last three characters "xe ", and a.icon ends in "con". Full-width
  // letters and an accented e do not match the plain ones.
  for (const char* no :
       {"C:\\NOTES.TXT", "C:\\a.exe ", "EX", "", "C:\\a.icon", "ｅｘｅ", "C:\\ピクリムexé"}) {
    EXPECT_FALSE(IsIconKind(no)) << no;
  }
}

TEST(DriveRoots, SplitsTheDriveListInItsOrder) {
  // The length is passed because the text holds null characters: two roots of three characters,
  // each with its null, make 8. Without it the string would stop after the first root.
  EXPECT_EQ(DriveRoots(std::string("A:\\\0C:\\\0", 8)), (Strings{"A:\\", "C:\\"}));
  EXPECT_EQ(DriveRoots(std::string("C:\\\0", 4)), (Strings{"C:\\"}));
  EXPECT_EQ(DriveRoots(""), (Strings{""}));  // an empty list gives one empty root
}

TEST_F(ScanTest, ScansFixedAndNetworkDrivesOnlyInTheirOrder) {
  files.AddDrive("A:\\", DriveType::Removable);
  files.AddDrive("D:\\", DriveType::CdRom);
  files.AddDrive("F:\\", DriveType::Remote);
  files.AddDrive("R:\\", DriveType::RamDisk);
  files.AddDrive("U:\\", DriveType::Unknown);
  for (const char* path :
       {"A:\\a.exe", "C:\\c.exe", "D:\\d.exe", "F:\\f.exe", "R:\\r.exe", "U:\\u.exe"}) {
    files.AddFile(path, "");
    icons.counts[path] = 1;
  }
  ScanAll();
  EXPECT_EQ(List(), Padded("C:\\c.exe") + Padded("F:\\f.exe"));
  // Not being listed is a stronger check than being absent from the list: the walk must not touch
  // these drives.
  for (const char* root : {"A:\\", "D:\\", "R:\\", "U:\\"}) EXPECT_EQ(files.ListingsOf(root), 0);
  // One probe for F: and one in total, so the fixed drive is scanned without being asked whether
  // it answers.
  EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "probe F:\\"), 1);
  EXPECT_EQ(std::count_if(view.events.begin(), view.events.end(),
                          [](const std::string& e) { return e.starts_with("probe"); }),
            1);
}

TEST_F(ScanTest, ANetworkDriveWhoseRootDoesNotAnswerIsLeftOut) {
  files.AddDrive("F:\\", DriveType::Remote);
  files.AddDrive("G:\\", DriveType::Remote);
  files.AddFile("F:\\f.exe", "");
  files.AddFile("G:\\g.exe", "");
  icons.counts = {{"F:\\f.exe", 1}, {"G:\\g.exe", 1}};
  view.silentRoots = {"F:\\"};
  ScanAll();
  // The probe comes before the listing, so a silent root is not opened, and the scan goes on to
  // G:.
  EXPECT_EQ(files.ListingsOf("F:\\"), 0);
  EXPECT_EQ(List(), Padded("G:\\g.exe"));
}

TEST_F(ScanTest, TestsOnlyFilesOfTheIconKindsAndWritesThoseWithIcons) {
  files.AddFile("C:\\Tools\\ICONS.ICO", "");
  // An attempt to read it would fail, so its place in the list can come from its name alone.
  files.SetFaults("C:\\Tools\\ICONS.ICO", {.open = true});  // not even opened
  files.AddFile("C:\\Tools\\NOTES.TXT", "");
  files.AddFile("C:\\Tools\\plain.exe", "");
  files.AddFile("C:\\Tools\\SETUPEXE", "");
  files.AddFile("C:\\Tools\\lib.dll", "");
  icons.counts = {
      {"C:\\Tools\\SETUPEXE", 2}, {"C:\\Tools\\lib.dll", 7}, {"C:\\Tools\\plain.exe", 0}};
  ScanAll();
  EXPECT_EQ(view.files,
            (Strings{"C:\\Tools\\ICONS.ICO", "C:\\Tools\\NOTES.TXT", "C:\\Tools\\plain.exe",
                     "C:\\Tools\\SETUPEXE", "C:\\Tools\\lib.dll"}));
  // The .ico and the .txt are missing: the first is accepted and the second refused without a look
  // inside.
  EXPECT_EQ(icons.asked,
            (Strings{"C:\\Tools\\plain.exe", "C:\\Tools\\SETUPEXE", "C:\\Tools\\lib.dll"}));
  // Found files over seen files. NOTES.TXT and plain.exe raise only the second number, so it goes
  // from 1/1 to 1/3 before SETUPEXE makes it 2/4. The seven icons of lib.dll still add one, as
  // files are counted and not icons.
  EXPECT_EQ(view.counts, (Strings{"1/1", "1/2", "1/3", "2/4", "3/5"}));
  EXPECT_EQ(List(), Padded("C:\\Tools\\ICONS.ICO") + Padded("C:\\Tools\\SETUPEXE") +
                        Padded("C:\\Tools\\lib.dll"));
  EXPECT_EQ(found, 3);
  EXPECT_EQ(seen, 5);
}

TEST_F(ScanTest, TheCounterReadsZeroOrOneOfOneAfterTheFirstFile) {
  files.AddFile("C:\\a.txt", "");
  files.AddFile("C:\\b.ico", "");
  ScanAll();
  EXPECT_EQ(view.counts, (Strings{"0/1", "1/2"}));

  // A second file system whose first file is an icon gives the other possible first reading, with
  // its own view so that the logs do not mix.
  MemoryFiles other("Z:\\Pikrim", std::nullopt);
  other.AddDrive("C:\\", DriveType::Fixed);
  other.AddFile("C:\\b.ico", "");
  RecordingView first;
  auto list = CreateIconList(other);
  DriveScan(other, icons, first, list.get()).ScanDrives();
  EXPECT_EQ(first.counts, (Strings{"1/1"}));
}

TEST_F(ScanTest, EntersOnlyFoldersWithNoOtherAttributeAndLeavesOutHiddenAndSystemEntries) {
  using namespace FileAttribute;
  const struct {
    const char* folder;
    std::uint32_t attributes;
  } folders[] = {
      {"C:\\Plain", Directory},
      {"C:\\ReadOnly", Directory | ReadOnly},
      {"C:\\Archived", Directory | Archive},
      {"C:\\Junction", Directory | ReparsePoint},
      {"C:\\Hidden", Directory | Hidden},
      {"C:\\System", Directory | System},
  };
  for (const auto& f : folders) {
    // Every folder holds a file with an icon, so a folder entered by mistake would show up in the
    // list.
    files.AddFile(std::string(f.folder) + "\\in.exe", "");
    files.SetAttributes(f.folder, f.attributes);
    icons.counts[std::string(f.folder) + "\\in.exe"] = 1;
  }
  files.AddFile("C:\\secret.exe", "");
  files.SetAttributes("C:\\secret.exe", Archive | Hidden);
  files.AddFile("C:\\boot.exe", "");
  files.SetAttributes("C:\\boot.exe", System);
  files.AddFile("C:\\kept.exe", "");
  files.SetAttributes("C:\\kept.exe", ReadOnly);
  // All three have icons, so the attributes alone decide which of them are listed.
  icons.counts["C:\\secret.exe"] = icons.counts["C:\\boot.exe"] = icons.counts["C:\\kept.exe"] = 1;
  ScanAll();
  // Folders with other bits are examined as files (and are of no icon kind).
  EXPECT_EQ(view.files, (Strings{"C:\\ReadOnly", "C:\\Archived", "C:\\Junction", "C:\\kept.exe",
                                 "C:\\Plain\\in.exe"}));
  EXPECT_EQ(List(), Padded("C:\\kept.exe") + Padded("C:\\Plain\\in.exe"));
}

TEST_F(ScanTest, VisitsSubfoldersAfterTheFolderOwnEntriesInTheOrderFound) {
  files.AddFile("C:\\Top\\First\\one.txt", "");
  files.AddFile("C:\\Top\\a.txt", "");
  files.AddFile("C:\\Top\\Second\\Deep\\two.txt", "");
  files.AddFile("C:\\Top\\Second\\three.txt", "");
  files.AddFile("C:\\Top\\z.txt", "");
  files.AddFile("C:\\last.txt", "");
  ScanAll();
  // Top is found before last.txt but entered after it. Within Top the two files come first, then
  // First, then Second, whose own file precedes its subfolder Deep.
  EXPECT_EQ(view.files,
            (Strings{"C:\\last.txt", "C:\\Top\\a.txt", "C:\\Top\\z.txt", "C:\\Top\\First\\one.txt",
                     "C:\\Top\\Second\\three.txt", "C:\\Top\\Second\\Deep\\two.txt"}));
}

TEST_F(ScanTest, LetsEventsRunAfterEveryEntryAndEverySubfolder) {
  files.AddFile("C:\\Sub\\b.txt", "");
  files.AddFile("C:\\a.txt", "");
  ScanAll();
  // A pump follows each entry, whether it is a file, a folder or a dot entry, and one more follows
  // each finished subfolder. That makes two at the end: one for b.txt and one for Sub. These pumps
  // are where the window's events, such as Cancel, get their turn during a scan.
  EXPECT_EQ(view.events,
            (Strings{"pump",  // Sub
                     "file C:\\a.txt", "pump",
                     // in Sub: ".", "..", b.txt
                     "pump", "pump", "file C:\\Sub\\b.txt", "pump", "pump"}));  // after Sub
}

TEST_F(ScanTest, AListingErrorEndsOnlyTheFolderItHappenedIn) {
  files.AddFile("C:\\Broken\\a.exe", "");
  files.AddFile("C:\\Broken\\b.exe", "");
  files.AddFile("C:\\Broken\\Sub\\c.exe", "");
  files.AddFile("C:\\Broken\\Sub2\\e.exe", "");
  files.AddFile("C:\\After\\d.exe", "");
  files.AddFolder("C:\\Unreadable");
  // Fails before its first entry, which must not stop the scan of the other folders.
  files.SetFaults("C:\\Unreadable", {.listFailsAfter = 0});
  files.SetFaults("C:\\Broken", {.listFailsAfter = 2});  // a.exe and b.exe, then the failure
  for (const char* path :
       {"C:\\Broken\\a.exe", "C:\\Broken\\b.exe", "C:\\Broken\\Sub\\c.exe", "C:\\After\\d.exe"}) {
    icons.counts[path] = 1;
  }
  ScanAll();
  // Records written before the failure stay in the list, and After is still walked.
  EXPECT_EQ(List(),
            Padded("C:\\Broken\\a.exe") + Padded("C:\\Broken\\b.exe") + Padded("C:\\After\\d.exe"));
  EXPECT_EQ(files.ListingsOf("C:\\Broken\\Sub\\"), 0);  // remembered before the failure, left out
}

TEST_F(ScanTest, AFailedRecordWriteEndsTheFolderAndASkippedPathDoesNotCount) {
  files.AddFile("C:\\A\\skip.exe", "");
  files.AddFile("C:\\A\\fail.exe", "");
  files.AddFile("C:\\A\\after.exe", "");
  files.AddFile("C:\\A\\Sub\\deep.exe", "");
  files.AddFile("C:\\B\\b.exe", "");
  // A path that cannot be put into a record is passed over; unlike a failed write, this does not
  // end the folder.
  files.SetUnencodable("C:\\A\\skip.exe");
  for (const char* path : {"C:\\A\\skip.exe", "C:\\A\\fail.exe", "C:\\A\\after.exe",
                           "C:\\A\\Sub\\deep.exe", "C:\\B\\b.exe"}) {
    icons.counts[path] = 1;
  }
  // Done by hand and not through ScanAll, because a record has to be in the list before the fault
  // is set.
  writer = CreateIconList(files);
  writer->Write("C:\\earlier.exe");
  // The earlier record fills 255 bytes, which leaves room for 100 of the next 255, so that write
  // breaks off.
  files.SetFaults(kList, {.fullAt = 255 + 100});  // the disk fills up during the next record
  DriveScan scan(files, icons, view, writer.get());
  scan.ScanDrives();
  // skip.exe is passed over and fail.exe ends folder A, so after.exe and Sub are not reached. B is
  // still entered, and its write fails as well.
  EXPECT_EQ(view.files, (Strings{"C:\\A\\skip.exe", "C:\\A\\fail.exe", "C:\\B\\b.exe"}));
  EXPECT_EQ(view.counts, (Strings{"0/1"}));  // no counter after a failed write
  // The record of earlier.exe does not count, since the test wrote it and not the scan. The three
  // seen files include those whose write failed.
  EXPECT_EQ(scan.FoundCount, 0);
  EXPECT_EQ(scan.SeenCount, 3);
  EXPECT_EQ(files.ListingsOf("C:\\A\\Sub\\"), 0);
}

TEST_F(ScanTest, WithoutAListEveryWriteFails) {
  files.AddFile("C:\\A\\one.exe", "");
  files.AddFile("C:\\A\\two.exe", "");
  files.AddFile("C:\\B\\three.txt", "");
  icons.counts = {{"C:\\A\\one.exe", 1}, {"C:\\A\\two.exe", 1}};
  DriveScan scan(files, icons, view, nullptr);
  scan.ScanDrives();
  // The failure at one.exe ends folder A before two.exe. three.txt needs no write, so it is merely
  // shown.
  EXPECT_EQ(view.files, (Strings{"C:\\A\\one.exe", "C:\\B\\three.txt"}));
  EXPECT_EQ(scan.FoundCount, 0);
}

}  // namespace
