// Images decoded by gdk-pixbuf from bytes held in memory, never from a path:
// a loader fed the bytes, whose "size-prepared" signal tells the image's size
// before any pixel is decoded. An image over the pixel cap is stopped there
// (its loader told a size of 0 x 0), so none of it is ever made.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <span>

#include "platform/x11/gobject_ptr.h"
#include "platform/x11/xpm_text.h"

// The size to decode at: the image's own, or, for a scalable image, the
// largest that fits a box with its shape kept (as gdk_pixbuf_new_from_file_at_scale
// sizes it).
struct DecodeSize {
  int boxW = 0, boxH = 0;  // 0 x 0: the image's own size
};

// The image the loader of `format` makes of the bytes; null when they do not
// decode or the size to decode at is over ImageSizeAllowed.
GObjectPtr<GdkPixbuf> DecodeImageBytes(std::span<const std::uint8_t> bytes, const char* format,
                                       DecodeSize size = {});

// Whether the loader of `format` reads an image's size from the bytes; it
// stops there, decoding no pixel.
bool ReadsImageSize(std::span<const std::uint8_t> bytes, const char* format);

// The image of an XPM text read by ReadXpmText.
GObjectPtr<GdkPixbuf> DecodeXpmText(const XpmText& text);
