/*
 * Checks a path's kind and size, opens it, checks the descriptor again, then serves reads by
 * offset within the size taken at that moment. A failed open leaves the descriptor at -1 and the
 * size at 0, so a later read of one byte or more is refused.
 */
#include "platform/x11/pread_file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

bool IsRegularOfAtMost(const struct stat& status, std::uint64_t maxBytes) {
  return S_ISREG(status.st_mode) && static_cast<std::uint64_t>(status.st_size) <= maxBytes;
}

}  // namespace

PreadFileBytes::PreadFileBytes(const std::string& path, std::uint64_t maxBytes) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !IsRegularOfAtMost(status, maxBytes)) return;
  // Not blocking and no controlling terminal: whatever stands at the path by
  // now, opening it neither waits nor takes it over; fstat then tells.
  fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd_ < 0) return;
  if (fstat(fd_, &status) != 0 || !IsRegularOfAtMost(status, maxBytes)) {
    close(fd_);
    // Keeps the destructor from closing the number again, when it may already belong to another
    // file.
    fd_ = -1;
    return;
  }
  size_ = static_cast<std::uint64_t>(status.st_size);
}

PreadFileBytes::~PreadFileBytes() {
  if (fd_ >= 0) close(fd_);
}

bool PreadFileBytes::ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) {
  // Compared by subtraction, as offset + size could wrap: of 100 bytes, 20 at offset 90 exceed the
  // 10 left.
  if (offset > size_ || into.size() > size_ - offset) return false;
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got =
        pread(fd_, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    // Zero means the file shrank since its size was taken; `into` may then be partly filled.
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

std::optional<Bytes> PreadFileBytes::ReadStart(std::size_t count) {
  if (!IsOpen()) return std::nullopt;
  Bytes bytes(static_cast<std::size_t>(std::min<std::uint64_t>(count, size_)));
  if (!ReadAt(0, bytes)) return std::nullopt;
  return bytes;
}
