// SVG images, rendered by gdk-pixbuf's svg loader (librsvg) only in a forked
// child with a budget of about a second (ForkedWork): an SVG of thousands of
// huge blur filters, or one that takes long merely to read, must hold up
// neither the frames nor the end of the program.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <span>

#include "platform/x11/gobject_ptr.h"

constexpr int kSvgBudgetMs = 1000;

// Whether the svg loader reads the bytes as an image with a size (reading
// it, not rendering it).
bool IsSvgImage(std::span<const std::uint8_t> bytes);

// The image rendered at the largest size with its shape that fits w x h;
// null when it does not render within the budget or the program is to end.
GObjectPtr<GdkPixbuf> RenderSvg(std::span<const std::uint8_t> bytes, int w, int h);
