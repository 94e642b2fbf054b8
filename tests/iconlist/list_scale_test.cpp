#include "iconlist/list_scale.h"

#include <gtest/gtest.h>

#include "iconlist/list_record.h"
#include "platform/fakes/memory_files.h"

namespace {

const std::string RootList = "C:\\ピクリム.pth";

TEST(ListScale, KeptBesideTheListAndReadBack) {
  MemoryFiles files;
  EXPECT_FALSE(KeepListDpi(files, 144));  // no list, nothing to note
  EXPECT_EQ(ListMadeAtDpi(files), std::nullopt);
  files.AddFile(RootList, MakeListRecord("C:\\a.exe"));
  EXPECT_EQ(ListMadeAtDpi(files), std::nullopt);  // a list of before the note
  EXPECT_TRUE(KeepListDpi(files, 144));
  EXPECT_EQ(files.Contents(RootList + ".dpi"), "144\n");
  EXPECT_EQ(ListMadeAtDpi(files), 144);
}

// A note that is not a whole positive number counts as none: the list is scanned anew.
TEST(ListScale, ANoteThatIsNoScaleIsNone) {
  for (const char* note : {"", "abc", "-96\n", "0\n", "96x\n", "96 dpi", "99999999999999999999"}) {
    MemoryFiles files;
    files.AddFile(RootList, MakeListRecord("C:\\a.exe"));
    files.AddFile(RootList + ".dpi", note);
    EXPECT_EQ(ListMadeAtDpi(files), std::nullopt) << note;
  }
}

}  // namespace
