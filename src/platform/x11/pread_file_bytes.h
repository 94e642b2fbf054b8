// A regular file read by offset with pread, for the executable icon reader.
#pragma once

#include <string>

#include "platform/pe_icons/file_window.h"

class PreadFileBytes final : public FileBytes {
 public:
  // A path that is no readable regular file gives a file of no bytes.
  explicit PreadFileBytes(const std::string& path);
  ~PreadFileBytes() override;
  PreadFileBytes(const PreadFileBytes&) = delete;
  PreadFileBytes& operator=(const PreadFileBytes&) = delete;

  std::uint64_t Size() const override { return size_; }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) override;

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};
