/*
 * Opens the path once, takes its size then, and serves reads by offset from the kept descriptor. A
 * failed open or a non-regular file leaves the size at 0, so ReadAt refuses every read of one byte
 * or more.
 */
#include "platform/x11/pread_file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

PreadFileBytes::PreadFileBytes(const std::string& path) {
  // Not blocking: a named pipe or device must not hold the reader up.
  fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat status {};
  if (fd_ >= 0 && fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) {
    size_ = static_cast<std::uint64_t>(status.st_size);
  }
}

PreadFileBytes::~PreadFileBytes() {
  if (fd_ >= 0) close(fd_);
}

bool PreadFileBytes::ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) {
  // Subtracting after the first test cannot wrap, as offset + into.size() could.
  if (offset > size_ || into.size() > size_ - offset) return false;
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got =
        pread(fd_, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    // Zero is an end of file before the size taken at opening: the file has shrunk.
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}
