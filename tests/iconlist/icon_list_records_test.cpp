/*
 * Checks the round trip of paths through the icon list, a file of 255-byte records with nothing
 * between them. The writer trims a path, pads it with blanks or cuts it to 255 bytes and appends
 * it; record n then starts at byte 255 * (n - 1), and reading it back strips the trailing blanks.
 * The tests run on in-memory files with faults set per path, so a refused folder, a locked list or
 * a failed write can be staged at a chosen moment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "iconlist/icon_list_reader.h"
#include "iconlist/icon_list_writer.h"
#include "iconlist/list_record.h"
#include "platform/fakes/memory_files.h"

namespace {

const std::string RootList = "C:\\ピクリム.pth";
const std::string UserList = "C:\\Users\\user\\AppData\\Local\\Pikrim\\ピクリム.pth";

// The path must be at most 255 bytes: the subtraction is unsigned, so a longer one would wrap to a
// huge count and make the string constructor throw. The 8 bytes of C:\a.exe get 247 blanks.
std::string Padded(const std::string& path) { return path + std::string(255 - path.size(), ' '); }

TEST(ListRecord, PadsCutsAndStrips) {
  EXPECT_EQ(MakeListRecord("C:\\a.exe"), Padded("C:\\a.exe"));
  const std::string full(255, 'f');
  EXPECT_EQ(MakeListRecord(full), full);  // fills its record, no blank
  // 257 bytes lose their last two, and nothing in the record tells that it was cut.
  EXPECT_EQ(MakeListRecord(full + "gh"), full);
  // A leading blank counts as part of the path here, while TrimBlanks below takes blanks off both
  // ends; neither touches those inside a name.
  EXPECT_EQ(PathBytesOfRecord(Padded(" C:\\a b.exe")), " C:\\a b.exe");
  EXPECT_EQ(PathBytesOfRecord(std::string(255, ' ')), "");
  EXPECT_EQ(TrimBlanks("  C:\\a b.exe  "), "C:\\a b.exe");
  EXPECT_EQ(TrimBlanks("   "), "");
}

TEST(IconListWriter, WritesNumberedRecordsAtTheRoot) {
  MemoryFiles files;
  // Records of an earlier list must not remain behind the new ones, so creating the list has to
  // empty it before the first write.
  files.AddFile(RootList, "old list");
  auto writer = CreateIconList(files);
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(writer->Path(), RootList);
  EXPECT_EQ(files.Contents(RootList), "");  // created empty

  EXPECT_EQ(writer->Write("C:\\WINDOWS\\a.dll"), IconListWriter::Outcome::Written);
  // Both ends are trimmed before padding, so the 10 bytes of C:\b c.exe are followed by 245
  // blanks.
  EXPECT_EQ(writer->Write("  C:\\b c.exe "), IconListWriter::Outcome::Written);
  EXPECT_EQ(writer->RecordCount(), 2);
  EXPECT_EQ(files.Contents(RootList), Padded("C:\\WINDOWS\\a.dll") + Padded("C:\\b c.exe"));
}

TEST(IconListWriter, CutsALongPathToItsRecord) {
  MemoryFiles files;
  auto writer = CreateIconList(files);
  const std::string exact = "C:\\" + std::string(248, 'x') + ".exe";  // 255 bytes
  // 3 + 300 + 4 = 307 bytes, so the last 52, the extension among them, do not fit the record.
  const std::string longer = "C:\\" + std::string(300, 'y') + ".exe";
  writer->Write(exact);
  writer->Write(longer);
  writer->Write("C:\\z.ico");
  const std::string contents = *files.Contents(RootList);
  ASSERT_EQ(contents.size(), 3u * 255);
  EXPECT_EQ(contents.substr(0, 255), exact);
  EXPECT_EQ(contents.substr(255, 255), longer.substr(0, 255));
  // The third record starts at 2 * 255 = 510, which holds only if the long path took no byte
  // beyond its own record.
  EXPECT_EQ(contents.substr(510), Padded("C:\\z.ico"));
}

TEST(IconListWriter, GoesToTheUserFolderWhenTheRootRefuses) {
  MemoryFiles files;
  // The refusal covers the root itself and not the folders below it, so the user's folder on the
  // same drive can still take the list.
  files.DenyCreateIn("C:\\");
  auto writer = CreateIconList(files);
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(writer->Path(), UserList);
  writer->Write("C:\\a.exe");
  EXPECT_EQ(files.Contents(UserList), Padded("C:\\a.exe"));
  EXPECT_FALSE(files.IsFile(RootList));
}

TEST(IconListWriter, GoesToTheUserFolderWhenTheRootListIsLocked) {
  MemoryFiles files;
  files.AddFile(RootList, std::string(255, 'r'));
  // Here the list exists but does not open, so the fallback must follow a failed open as well as a
  // refused creation.
  files.SetFaults(RootList, {.open = true});
  auto writer = CreateIconList(files);
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(writer->Path(), UserList);
}

TEST(IconListWriter, GivesNothingWhenNeitherPlaceCanHoldTheList) {
  MemoryFiles files;
  files.DenyCreateIn("C:\\");
  // The Pikrim folder would have to be made in here, so this refusal closes the second place too.
  files.DenyCreateIn("C:\\Users\\user\\AppData\\Local");
  EXPECT_EQ(CreateIconList(files), nullptr);
  MemoryFiles noAppData("C:\\Saver", std::nullopt);
  noAppData.DenyCreateIn("C:\\");
  EXPECT_EQ(CreateIconList(noAppData), nullptr);
}

TEST(IconListWriter, WritesAShortNameOrSkipsAPathTheCodePageCannotHold) {
  MemoryFiles files;
  files.SetUnencodable("C:\\Ω\\a.exe", "C:\\7D1E~1\\A.EXE");
  files.SetUnencodable("C:\\Ω\\b.exe");
  auto writer = CreateIconList(files);
  EXPECT_EQ(writer->Write("C:\\Ω\\b.exe"), IconListWriter::Outcome::Skipped);
  // A skipped path leaves no blank record behind; the next path written becomes record 1.
  EXPECT_EQ(writer->RecordCount(), 0);
  EXPECT_EQ(writer->Write("C:\\Ω\\a.exe"), IconListWriter::Outcome::Written);
  EXPECT_EQ(writer->Write("C:\\c.exe"), IconListWriter::Outcome::Written);
  EXPECT_EQ(files.Contents(RootList), Padded("C:\\7D1E~1\\A.EXE") + Padded("C:\\c.exe"));
}

TEST(IconListWriter, AFailedWriteIsReportedAndNotCounted) {
  MemoryFiles files;
  auto writer = CreateIconList(files);
  // Set after CreateIconList, so that the list opens normally and the fault meets the write alone.
  files.SetFaults(RootList, {.write = true});
  EXPECT_EQ(writer->Write("C:\\a.exe"), IconListWriter::Outcome::Failed);
  EXPECT_EQ(writer->RecordCount(), 0);
}

// Reads record n as the feed does, into a buffer that still holds the
// previous path; empty when the record cannot be read.
std::optional<std::string> PathOf(IconListReader& reader, std::int64_t n, std::string& path) {
  if (!reader.ReadPath(n, path)) return std::nullopt;
  return path;
}

TEST(IconListReader, ReadsWholeRecordsOnly) {
  MemoryFiles files;
  // 255 + 255 + 90 = 600 bytes: two whole records and a rest that is not counted.
  files.AddFile(RootList, Padded("C:\\a.exe") + Padded("  C:\\b.dll") + std::string(90, 'z'));
  auto reader = OpenIconList(files);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->RecordCount(), 2);
  std::string path;
  EXPECT_EQ(PathOf(*reader, 1, path), "C:\\a.exe");
  EXPECT_EQ(PathOf(*reader, 2, path), "  C:\\b.dll");  // only trailing blanks go
  EXPECT_EQ(reader->ListRecord(), Padded("  C:\\b.dll"));
  EXPECT_EQ(PathOf(*reader, 3, path), std::nullopt);
  EXPECT_EQ(PathOf(*reader, 0, path), std::nullopt);
  // The failed reads of records 3 and 0 must leave the path of record 2 in the buffer.
  EXPECT_EQ(path, "  C:\\b.dll");
  EXPECT_EQ(PathOf(*reader, 1, path), "C:\\a.exe");  // a shorter path after a longer one
}

TEST(IconListReader, ReadsWhatTheWriterWrote) {
  MemoryFiles files;
  // With the root refused, the reader has to find the list in the user's folder by itself.
  files.DenyCreateIn("C:\\");
  {
    auto writer = CreateIconList(files);
    writer->Write("C:\\ピクリム\\アイコン.ico");
    writer->Write("D:\\x.cpl");
  }
  auto reader = OpenIconList(files);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->RecordCount(), 2);
  std::string path;
  EXPECT_EQ(PathOf(*reader, 1, path), "C:\\ピクリム\\アイコン.ico");
  EXPECT_EQ(PathOf(*reader, 2, path), "D:\\x.cpl");
}

TEST(IconListReader, TakesAnyContentAndAnyLength) {
  MemoryFiles files;
  std::string bytes(255 * 3 + 7, '\0');
  // 37 is odd, so the low byte runs through all 256 values before it repeats; the records thus
  // hold zero bytes and bytes above 127.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
  files.AddFile(RootList, bytes);
  auto reader = OpenIconList(files);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->RecordCount(), 3);
  std::string path;
  for (int n = 1; n <= 3; ++n) {
    const std::string record = bytes.substr(255 * (n - 1), 255);
    EXPECT_EQ(PathOf(*reader, n, path), std::string(PathBytesOfRecord(record)));
    EXPECT_EQ(reader->ListRecord(), record);
  }
}

// The list is cut behind the open reader's back: its last record no longer reads.
TEST(IconListReader, AFailedReadLeavesTheLastRecordAndPath) {
  MemoryFiles files;
  files.AddFile(RootList, Padded("C:\\a.exe") + Padded("C:\\b.dll"));
  auto reader = OpenIconList(files);
  ASSERT_NE(reader, nullptr);
  std::string path;
  EXPECT_EQ(PathOf(*reader, 1, path), "C:\\a.exe");
  // Record 2 would still start at byte 255, but just 4 bytes are left there.
  files.AddFile(RootList, Padded("C:\\c.exe") + "C:\\b");
  EXPECT_EQ(PathOf(*reader, 2, path), std::nullopt);
  EXPECT_EQ(path, "C:\\a.exe");
  EXPECT_EQ(reader->ListRecord(), Padded("C:\\a.exe"));
  // The new text of record 1 shows that a read goes to the file again and is not served from what
  // was read before.
  EXPECT_EQ(PathOf(*reader, 1, path), "C:\\c.exe");
}

TEST(IconListReader, NoListOrAnUnmeasurableOne) {
  MemoryFiles files;
  EXPECT_EQ(OpenIconList(files), nullptr);
  files.AddFile(RootList, Padded("C:\\a.exe"));
  // The list opens but its length is unknown; it then counts as having no records, which puts even
  // record 1 out of range.
  files.SetFaults(RootList, {.length = true});
  auto reader = OpenIconList(files);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->RecordCount(), 0);
  std::string path;
  EXPECT_EQ(PathOf(*reader, 1, path), std::nullopt);
}

}  // namespace
