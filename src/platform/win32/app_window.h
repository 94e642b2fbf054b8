// The program's hidden top-level application window: owner of every window of
// the program and receiver of the timers' WM_TIMER. A WM_CLOSE posted to it
// (by the preview when its host destroys it) ends the program.
#pragma once

#include "platform/win32/windows_api.h"

class Win32Session;

HWND CreateAppWindow(Win32Session& session);
