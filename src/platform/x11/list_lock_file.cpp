#include "platform/x11/list_lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace {

constexpr std::size_t kMostProgressBytes = 4096;
// Waiters look a few times a second; sharing more often would only cost writes.
constexpr auto kShareEvery = std::chrono::milliseconds(200);

std::string LockPathOf(const std::string& listPath) { return listPath + ".lock"; }

class HeldListLock final : public ListLock {
 public:
  explicit HeldListLock(int fd) : fd_(fd) {}
  HeldListLock(const HeldListLock&) = delete;
  HeldListLock& operator=(const HeldListLock&) = delete;
  ~HeldListLock() override {
    if (fd_ < 0) return;
    [[maybe_unused]] const int emptied = ftruncate(fd_, 0);
    close(fd_);  // releases the lock
  }

  void ShareProgress(std::string_view text) override {
    if (fd_ < 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextShare_) return;
    nextShare_ = now + kShareEvery;
    std::string line(text.substr(0, kMostProgressBytes - 1));
    line.push_back('\n');
    if (pwrite(fd_, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size())) {
      [[maybe_unused]] const int cut = ftruncate(fd_, static_cast<off_t>(line.size()));
    }
  }

 private:
  int fd_;
  std::chrono::steady_clock::time_point nextShare_{};
};

}  // namespace

// Only a regular file holds the lock: a pipe or a device put in its place
// neither blocks the open nor takes the progress.
std::unique_ptr<ListLock> TryLockListFile(const std::string& listPath) {
  const int fd = open(LockPathOf(listPath).c_str(),
                      O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return std::make_unique<HeldListLock>(-1);
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return std::make_unique<HeldListLock>(-1);
  }
  int locked;
  do {
    locked = flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return std::make_unique<HeldListLock>(fd);
  const bool heldElsewhere = errno == EWOULDBLOCK;
  close(fd);
  // A system without flock there cannot keep two scans apart: go on alone.
  if (!heldElsewhere) return std::make_unique<HeldListLock>(-1);
  return nullptr;
}

std::string ProgressOfListLockFile(const std::string& listPath) {
  const int fd = open(LockPathOf(listPath).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  std::string text;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    text.resize(kMostProgressBytes);
    const ssize_t got = pread(fd, text.data(), text.size(), 0);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  close(fd);
  return text.substr(0, text.find('\n'));
}
