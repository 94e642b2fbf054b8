// The system colour dialog (ChooseColorW).
#pragma once

#include <optional>

#include "platform/raster/surface.h"
#include "platform/win32/windows_api.h"

// Shows the colour dialog owned by owner, with CC_PREVENTFULLOPEN alone (no
// custom-colour part, no initial colour) and custom as its 16 custom colours.
// Empty when the user cancels.
std::optional<ColorRef> ShowColorDialog(HWND owner, HINSTANCE instance,
                                        const ColorRef (&custom)[16]);
