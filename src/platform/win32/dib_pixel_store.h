// Surfaces whose pixels live in a 32-bit top-down DIB section, selected into a
// memory device context for the life of the surface, so GDI calls (DrawIcon,
// DrawEdge, text, presenting to a window) work on the same pixels as the raster.
#pragma once

#include <memory>

#include "platform/surface.h"
#include "platform/win32/windows_api.h"

std::unique_ptr<PixelStore> MakeDibPixelStore();

// The memory device context holding the surface's pixels; null when the
// surface's pixels are not in a DIB section. GDI batching is off on the
// program's thread (see Win32Host), so a GDI call has drawn when it returns.
HDC SurfaceDC(const Surface& surface);

// GDI may write the fourth byte of a 32-bit pixel (DrawIcon of an icon with an
// alpha channel sets it to the icon's alpha); this clears it in every pixel,
// so the image holds 0x00RRGGBB values again.
void ClearAlpha(Surface& surface);
