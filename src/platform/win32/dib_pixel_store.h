// Surfaces whose pixels live in a 32-bit top-down DIB section, selected into a
// memory device context for the life of the surface, so GDI calls (DrawIcon,
// DrawEdge, presenting to a window) work on the same pixels as the raster.
#pragma once

#include <memory>

#include "platform/raster/surface.h"
#include "platform/win32/windows_api.h"

std::unique_ptr<PixelStore> MakeDibPixelStore();

// The memory device context holding the surface's pixels, as the source of a
// GDI copy (presenting them); null when they are not in a DIB section. GDI
// draws into them only through a DibDraw.
HDC SourceDC(const Surface& surface);
