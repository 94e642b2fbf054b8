// Icons already decoded and fitted to a size: the feed draws every icon of
// the list several times a cycle, and reading, telling and decoding a file
// again each time was most of a fill's work. Bounded by the bytes of its
// images; when full it starts afresh.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/x11/gobject_ptr.h"

class FittedIconCache {
 public:
  explicit FittedIconCache(std::size_t maxBytes) : maxBytes_(maxBytes) {}

  // What was kept for icon `index` of `path` at w x h: an image, or null when
  // it could not be drawn; none when nothing was kept.
  std::optional<const GdkPixbuf*> Find(const std::string& path, int index, int w, int h) const;
  void Keep(const std::string& path, int index, int w, int h, GObjectPtr<GdkPixbuf> image);

 private:
  static std::string KeyOf(const std::string& path, int index, int w, int h);

  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, GObjectPtr<GdkPixbuf>> images_;
};
