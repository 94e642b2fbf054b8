#include "platform/x11/pread_file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "platform/x11/not_blocking.h"
#include "platform/x11/temp_tree.h"

namespace {

// Opening the writing end of a pipe without blocking lets a reader blocked in open() go.
void OpenOtherEnd(const std::string& fifo) {
  const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (fd >= 0) close(fd);
}

}  // namespace

TEST(PreadFileBytes, ReadsARegularFileByOffsetFromItsStartAndWhole) {
  TempTree tree;
  tree.AddFile("a.bin", "0123456789");
  PreadFileBytes file(tree.Path("a.bin"), 10);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Size(), 10u);
  Bytes middle(3);
  ASSERT_TRUE(file.ReadAt(4, middle));
  EXPECT_EQ(middle, (Bytes{'4', '5', '6'}));
  EXPECT_FALSE(file.ReadAt(8, middle));  // past the end
  EXPECT_EQ(file.ReadStart(2), (Bytes{'0', '1'}));
  EXPECT_EQ(file.ReadStart(100)->size(), 10u);
  EXPECT_EQ(file.ReadWhole()->size(), 10u);
}

TEST(PreadFileBytes, OpensNoFileLargerThanItsCap) {
  TempTree tree;
  tree.AddFile("a.bin", "0123456789");
  PreadFileBytes over(tree.Path("a.bin"), 9);
  EXPECT_FALSE(over.IsOpen());
  EXPECT_EQ(over.Size(), 0u);
  EXPECT_FALSE(over.ReadWhole());
  EXPECT_TRUE(PreadFileBytes(tree.Path("a.bin"), 10).IsOpen());
}

// Neither waits for a writer nor reads a byte: a pipe, a device, a socket, a
// folder, a missing path give a file that is not open.
TEST(PreadFileBytes, PassesByWhatIsNoRegularFileWithoutBlocking) {
  TempTree tree;
  const std::string fifo = tree.Path("pipe.png");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string socketPath = tree.Path("socket.png");
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  tree.AddFolder("folder.png");
  for (const std::string& path :
       {fifo, std::string("/dev/zero"), socketPath, tree.Path("folder.png"), tree.Path("none")}) {
    const bool open = WithoutBlocking<bool>(
        path, [&] { return PreadFileBytes(path, 1 << 20).IsOpen(); }, [&] { OpenOtherEnd(fifo); });
    EXPECT_FALSE(open) << path;
  }
  close(listening);
}
