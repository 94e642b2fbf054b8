// Mouse messages of a window or picture box, handed to its event handlers.
#pragma once

#include "platform/host.h"
#include "platform/win32/windows_api.h"

// Calls the handler for a button press or a movement (client coordinates);
// false when the message is not one of them.
bool RouteMouseMessage(WindowEvents* events, UINT message, LPARAM lParam);
