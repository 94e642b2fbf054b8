/*
 * Serves reads and writes of an icon list from a shared string, so the same reader class works on
 * a held list and on a file.
 */
#include "iconlist/held_icon_list.h"

bool HeldListFile::ReadAt(std::uint64_t offset, std::size_t size, std::string& into) {
  // Subtracting after the first test avoids the overflow that offset + size could have; on failure
  // `into` stays untouched.
  if (offset > bytes_->size() || size > bytes_->size() - offset) return false;
  into.assign(*bytes_, static_cast<std::size_t>(offset), size);
  return true;
}

bool HeldListFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
  const std::size_t at = static_cast<std::size_t>(offset);
  // Grows only when needed; a gap before the offset is filled with NULs.
  if (bytes_->size() < at + bytes.size()) bytes_->resize(at + bytes.size(), '\0');
  bytes_->replace(at, bytes.size(), bytes);
  return true;
}

bool HeldListFile::SetLength(std::uint64_t length) {
  bytes_->resize(static_cast<std::size_t>(length), '\0');
  return true;
}

std::unique_ptr<IconListReader> OpenIconListOrHeld(Files& files,
                                                   const std::shared_ptr<std::string>& held) {
  if (!held) return OpenIconList(files);
  return std::make_unique<IconListReader>(files, std::make_unique<HeldListFile>(held));
}
