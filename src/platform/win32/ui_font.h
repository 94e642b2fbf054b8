// Fonts of the controls' texts.
#pragma once

#include "platform/host.h"
#include "platform/win32/windows_api.h"

// The font at the screen's dpi; the caller deletes it. A Shift-JIS face that
// the system lacks is replaced by the system's own face for Japanese captions.
HFONT CreateUiFont(const FontSpec& wanted);

// The screen's pixels per inch.
int ScreenDpi();
