/*
 * Checks where the icon list is looked for and when it is kept. The first place comes from the
 * start of the program folder's path, the second from the local application data folder, and the
 * second is used when the first holds no list that opens. CheckIconList takes the list found that
 * way, accepts it from 255 bytes on and deletes it otherwise, so one call can change what the next
 * one finds. The tests run on in-memory files, with faults set per path.
 */
#include "iconlist/icon_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"
#include "platform/fakes/memory_files.h"

namespace {

const std::string RootList = "C:\\ピクリム.pth";
const std::string UserList = "C:\\Users\\user\\AppData\\Local\\Pikrim\\ピクリム.pth";

struct PlaceCase {
  std::string name;
  std::string programFolder;
  std::string listPath;
};

class IconListPlaceTest : public testing::TestWithParam<PlaceCase> {};

// Characters are counted, not bytes: in the last case the two Greek letters take two bytes each,
// so the three characters are five bytes long. The list's name follows them directly, with no
// separator added.
TEST_P(IconListPlaceTest, TakesTheFirstThreeCharactersOfTheProgramFolder) {
  MemoryFiles files(GetParam().programFolder);
  EXPECT_EQ(IconListPath(files), GetParam().listPath);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, IconListPlaceTest,
    testing::Values(PlaceCase{"ProgramFiles", "C:\\Program Files\\Pikrim", "C:\\ピクリム.pth"},
                    PlaceCase{"OtherDrive", "D:\\TOOLS\\SAVER", "D:\\ピクリム.pth"},
                    PlaceCase{"DriveRoot", "C:\\", "C:\\ピクリム.pth"},
                    PlaceCase{"NetworkShare", "\\\\server\\share\\saver", "\\\\sピクリム.pth"},
                    PlaceCase{"WideCharacters", "ΩΨ\\x", "ΩΨ\\ピクリム.pth"}),
    CaseName());

TEST(IconListPlace, FallbackIsInTheLocalApplicationDataFolder) {
  MemoryFiles files;
  EXPECT_EQ(FallbackIconListPath(files), UserList);
  // A folder that already ends in a backslash must not get a second one.
  MemoryFiles trailing("C:\\", "E:\\Local\\");
  EXPECT_EQ(FallbackIconListPath(trailing), "E:\\Local\\Pikrim\\ピクリム.pth");
  MemoryFiles none("C:\\", std::nullopt);
  EXPECT_EQ(FallbackIconListPath(none), std::nullopt);
}

TEST(FileExists, IsTrueOnlyForAFileThatOpens) {
  MemoryFiles files;
  files.AddFile("C:\\Data\\list.pth", "x");
  files.AddFile("C:\\Data\\locked.pth", "x");
  files.SetFaults("C:\\Data\\locked.pth", {.open = true});

  EXPECT_TRUE(FileExists(files, "C:\\Data\\list.pth"));
  EXPECT_TRUE(FileExists(files, "C:\\Data\\list.pth\\"));  // one final "\" is dropped
  EXPECT_FALSE(FileExists(files, "C:\\Data"));
  // Dropping the final backslash leaves C:\Data, which is a folder and so still no file.
  EXPECT_FALSE(FileExists(files, "C:\\Data\\"));
  EXPECT_FALSE(FileExists(files, "C:\\"));
  EXPECT_FALSE(FileExists(files, "C:\\Data\\missing.pth"));
  EXPECT_FALSE(FileExists(files, "C:\\Data\\locked.pth"));
  EXPECT_FALSE(FileExists(files, ""));
  // Nothing is left of this path once its final backslash is dropped, so it ends like the empty
  // one above.
  EXPECT_FALSE(FileExists(files, "\\"));
}

// The flag ready stands for two results at once: what CheckIconList returns and whether the list
// is still there afterwards.
struct CheckCase {
  std::string name;
  std::size_t length;
  bool ready;
};

class CheckIconListTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckIconListTest, UsableWithAWholeRecordAndDeletedOtherwise) {
  MemoryFiles files;
  files.AddFile(RootList, std::string(GetParam().length, 'x'));
  EXPECT_EQ(CheckIconList(files), GetParam().ready);
  EXPECT_EQ(files.IsFile(RootList), GetParam().ready);
}

// The limit lies between 254 and 255 bytes. The length need not be a multiple of 255: 600 bytes
// are two records and 90 bytes over, and still pass.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CheckIconListTest,
    testing::Values(CheckCase{"Empty", 0, false}, CheckCase{"OneByte", 1, false},
                    CheckCase{"OneByteShort", 254, false}, CheckCase{"OneRecord", 255, true},
                    CheckCase{"MoreThanARecord", 600, true}, CheckCase{"Large", 100000, true}),
    CaseName());

TEST(CheckIconList, NoListIsNotReadyAndDeletesNothing) {
  MemoryFiles files;
  // A file whose name merely begins like the list's must survive, even though it is empty.
  files.AddFile(RootList + "x", "");
  EXPECT_FALSE(CheckIconList(files));
  EXPECT_TRUE(files.IsFile(RootList + "x"));
}

TEST(CheckIconList, AListThatCannotBeMeasuredIsDeleted) {
  MemoryFiles files;
  files.AddFile(RootList, std::string(600, 'x'));
  // 600 bytes would be enough, but a length that cannot be read counts as too short.
  files.SetFaults(RootList, {.length = true});
  EXPECT_FALSE(CheckIconList(files));
  EXPECT_FALSE(files.IsFile(RootList));
}

TEST(CheckIconList, AFailedDeleteLeavesTheShortList) {
  MemoryFiles files;
  files.AddFile(RootList, std::string(254, 'x'));
  files.SetFaults(RootList, {.remove = true});
  // The answer depends on the list's length and not on whether the delete worked.
  EXPECT_FALSE(CheckIconList(files));
  EXPECT_TRUE(files.IsFile(RootList));
}

TEST(CheckIconList, ALockedListCountsAsAbsent) {
  MemoryFiles files;
  files.AddFile(RootList, std::string(600, 'x'));
  // A list that does not open is passed over in the search, and there is none in the user's folder
  // to take its place.
  files.SetFaults(RootList, {.open = true});
  EXPECT_FALSE(CheckIconList(files));
}

TEST(FindIconList, LooksInTheUserFolderOnlyWhenTheRootHoldsNoList) {
  MemoryFiles files;
  EXPECT_EQ(FindIconList(files), std::nullopt);
  files.AddFile(UserList, std::string(255, 'u'));
  EXPECT_EQ(FindIconList(files), UserList);
  EXPECT_TRUE(CheckIconList(files));
  // Both places now hold a whole record, and the root's list wins.
  files.AddFile(RootList, std::string(255, 'r'));
  EXPECT_EQ(FindIconList(files), RootList);
}

TEST(FindIconList, ABrokenRootListIsDeletedAndTheUserListServesNext) {
  MemoryFiles files;
  files.AddFile(RootList, std::string(10, 'r'));
  files.AddFile(UserList, std::string(255, 'u'));
  // One call judges one list: it deletes the broken one and reports false, although a good list
  // waits in the user's folder. The second call finds that one.
  EXPECT_FALSE(CheckIconList(files));
  EXPECT_FALSE(files.IsFile(RootList));
  EXPECT_TRUE(files.IsFile(UserList));
  EXPECT_TRUE(CheckIconList(files));
}

TEST(CheckIconList, AShortUserListIsDeleted) {
  MemoryFiles files;
  files.AddFile(UserList, std::string(254, 'u'));
  EXPECT_FALSE(CheckIconList(files));
  EXPECT_FALSE(files.IsFile(UserList));
}

TEST(DeleteIconList, DeletesTheListWhereverItIs) {
  MemoryFiles files;
  files.AddFile(RootList, "r");
  files.AddFile(UserList, "u");
  // Unlike CheckIconList, this goes to both places in one call and does not look at the length.
  DeleteIconList(files);
  EXPECT_FALSE(files.IsFile(RootList));
  EXPECT_FALSE(files.IsFile(UserList));
  DeleteIconList(files);  // nothing left: nothing happens
  // The list's folder stays behind when its file is deleted.
  EXPECT_TRUE(files.IsFolder("C:\\Users\\user\\AppData\\Local\\Pikrim"));
}

}  // namespace
