/*
 * Adds up the cost of the kept images in bytes_, which Keep holds at or below maxBytes_. A null
 * image is stored like a real one, so a failure is remembered too. Find lends a pointer the cache
 * owns: use it before the next Keep, which may clear everything.
 */
#include "platform/x11/fitted_icon_cache.h"

namespace {

// What an entry costs: its image's pixels, and a little for the entry itself.
constexpr std::size_t kEntryBytes = 128;

std::size_t BytesOf(const GdkPixbuf* image) {
  if (!image) return kEntryBytes;
  return kEntryBytes + static_cast<std::size_t>(gdk_pixbuf_get_rowstride(image)) *
                           static_cast<std::size_t>(gdk_pixbuf_get_height(image));
}

}  // namespace

std::string FittedIconCache::KeyOf(const std::string& path, int index, int w, int h) {
  return std::to_string(index) + ' ' + std::to_string(w) + 'x' + std::to_string(h) + ' ' + path;
}

std::optional<const GdkPixbuf*> FittedIconCache::Find(const std::string& path, int index, int w,
                                                      int h) const {
  const auto found = images_.find(KeyOf(path, index, w, h));
  if (found == images_.end()) return std::nullopt;
  return found->second.get();
}

void FittedIconCache::Keep(const std::string& path, int index, int w, int h,
                           GObjectPtr<GdkPixbuf> image) {
  const std::size_t bytes = BytesOf(image.get());
  if (bytes > maxBytes_) return;
  if (bytes_ + bytes > maxBytes_) {
    images_.clear();
    bytes_ = 0;
  }
  const auto [at, isNew] = images_.try_emplace(KeyOf(path, index, w, h), std::move(image));
  // A key already held keeps its old image, so its cost must not be added twice.
  if (isNew) bytes_ += bytes;
}
