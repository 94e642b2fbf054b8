// The pointing-hand pointer of the settings dialog's controls.
#pragma once

#include "platform/win32/windows_api.h"

// The hand shows whenever the pointer is over hwnd (and nothing is captured).
void GiveHandPointer(HWND hwnd);
