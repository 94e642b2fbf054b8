// What a Windows screen saver's command line asks for: the switch and the
// preview's host window.
#pragma once

#include <string>
#include <string_view>

#include "common/start_request.h"
#include "platform/host.h"

// The second character of the command line, upper-cased; empty when the text
// has fewer than two characters. The first character is never looked at.
std::string CommandSwitch(std::string_view commandLine);

StartMode ModeOfSwitch(std::string_view commandSwitch);

// The preview's host window: the number read from the fourth character on
// ("/p 1234" and "/p:1234" both give 1234), rounded half to even. 0 when there
// is no number or it cannot be a window handle (negative, or beyond 32 bits).
NativeHandle PreviewHostHandle(std::string_view commandLine);

// The whole request of the command line (the argument text without the
// program's name), from the three above.
StartRequest StartRequestOf(std::string_view commandLine);
