/*
 * Serves byte ranges of a file from blocks that are loaded when first needed. FileWindow::Read
 * checks the range against the size taken at construction, then joins the piece from what Block
 * returns. After a failed load Block loads nothing more, but blocks already kept still answer.
 */
#include "platform/pe_icons/file_window.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kBlockBytes = 64 << 10;
constexpr std::size_t kMaxBlocks = 128;

}  // namespace

bool MemoryBytes::ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) {
  if (offset > bytes_.size() || into.size() > bytes_.size() - offset) return false;
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
  return true;
}

std::optional<Bytes> FileWindow::Read(std::uint64_t offset, std::uint64_t size) {
  // Checked before reserve, so an absurd size allocates nothing; subtracting after the offset test
  // cannot wrap.
  if (offset > size_ || size > size_ - offset || size > kMaxBlocks * kBlockBytes) {
    return std::nullopt;
  }
  Bytes piece;
  piece.reserve(static_cast<std::size_t>(size));
  for (std::uint64_t at = offset; at < offset + size;) {
    const Bytes* block = Block(at / kBlockBytes);
    if (!block) return std::nullopt;
    const std::uint64_t from = at % kBlockBytes;
    // Ten bytes at 65,530 take 6 from block 0, then 4 from block 1.
    const std::uint64_t take = std::min(offset + size - at, block->size() - from);
    piece.insert(piece.end(), block->begin() + static_cast<std::ptrdiff_t>(from),
                 block->begin() + static_cast<std::ptrdiff_t>(from + take));
    at += take;
  }
  return piece;
}

const Bytes* FileWindow::Block(std::uint64_t index) {
  if (const auto kept = blocks_.find(index); kept != blocks_.end()) return &kept->second;
  if (failed_ || blocks_.size() >= kMaxBlocks) return nullptr;
  const std::uint64_t start = index * kBlockBytes;
  Bytes block(static_cast<std::size_t>(std::min(kBlockBytes, size_ - start)));
  if (!file_.ReadAt(start, block)) {
    failed_ = true;
    return nullptr;
  }
  // Map nodes stay put, so the pointer outlives later insertions.
  return &blocks_.emplace(index, std::move(block)).first->second;
}
