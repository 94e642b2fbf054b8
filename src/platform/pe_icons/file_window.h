// Pieces of a file read by offset, each checked to lie within the file, with
// a cap on how much of it is ever read: a hostile file cannot make its reader
// take in more than that, however its offsets and counts point.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Where the bytes come from: a file on disk, or bytes in memory.
class FileBytes {
 public:
  virtual ~FileBytes() = default;
  virtual std::uint64_t Size() const = 0;
  // Fills `into` with the bytes at `offset`; false when they cannot be read.
  virtual bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
};

class MemoryBytes final : public FileBytes {
 public:
  explicit MemoryBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

// Reads in blocks of 64 KiB, each read once and kept, up to 8 MiB in all.
class FileWindow {
 public:
  explicit FileWindow(FileBytes& file) : file_(file), size_(file.Size()) {}

  std::uint64_t Size() const { return size_; }
  // The `size` bytes at `offset`; none when they do not lie within the file,
  // cannot be read or would take the reading past its cap.
  std::optional<Bytes> Read(std::uint64_t offset, std::uint64_t size);

 private:
  const Bytes* Block(std::uint64_t index);

  FileBytes& file_;
  std::uint64_t size_;
  std::map<std::uint64_t, Bytes> blocks_;
  bool failed_ = false;  // a read failed: the file is not read further
};
