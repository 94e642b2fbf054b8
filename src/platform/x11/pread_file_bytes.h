// The one way the Linux icon source opens an outside file: a regular file of
// at most a given size, read by offset with pread. A named pipe, a device or
// a socket is never read, nor waited on: it is left alone when the path names
// one, and passed by unread when one was swapped in for the file the scan
// listed (it is opened without blocking and looked at before any read).
#pragma once

#include <optional>
#include <string>

#include "platform/pe_icons/file_window.h"

class PreadFileBytes final : public FileBytes {
 public:
  // A path that is no readable regular file of at most maxBytes gives a file
  // that is not open, of no bytes.
  PreadFileBytes(const std::string& path, std::uint64_t maxBytes);
  ~PreadFileBytes() override;
  PreadFileBytes(const PreadFileBytes&) = delete;
  PreadFileBytes& operator=(const PreadFileBytes&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  std::uint64_t Size() const override { return size_; }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) override;

  // The first `count` bytes, fewer when the file is shorter; none when it is
  // not open or cannot be read.
  std::optional<Bytes> ReadStart(std::size_t count);
  std::optional<Bytes> ReadWhole() { return ReadStart(static_cast<std::size_t>(size_)); }

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};
