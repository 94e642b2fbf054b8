// An icon list kept in memory, for a run whose list could not be stored: the
// scan just made still gives the display its icons.
#pragma once

#include <memory>
#include <string>

#include "iconlist/icon_list_reader.h"
#include "platform/files.h"

// A file whose bytes are a string, shared with whoever holds them.
class HeldListFile final : public RandomAccessFile {
 public:
  explicit HeldListFile(std::shared_ptr<std::string> bytes) : bytes_(std::move(bytes)) {}

  std::optional<std::uint64_t> Length() override { return bytes_->size(); }
  bool ReadAt(std::uint64_t offset, std::size_t size, std::string& into) override;
  bool WriteAt(std::uint64_t offset, std::string_view bytes) override;
  bool SetLength(std::uint64_t length) override;
  bool Flush() override { return true; }

 private:
  std::shared_ptr<std::string> bytes_;
};

// A reader of the held records when there are some, else of the list file.
std::unique_ptr<IconListReader> OpenIconListOrHeld(Files& files,
                                                   const std::shared_ptr<std::string>& held);
