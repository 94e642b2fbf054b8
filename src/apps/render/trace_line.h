// The frame trace: one JSON line per frame of Display with every drawing
// operation on it since the previous frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fakes/frame_log.h"

// {"frame":n,"cycle":c,"effect":"FillZoomDrop","ops":[...]}, without a line end.
// A blit is {"op":"BitBlt"|"StretchBlt","src":NAME,"sx":..,"sy":..,"sw":..,"sh":..,
// "dx":..,"dy":..,"dw":..,"dh":..,"rop":"SRCCOPY"|"SRCPAINT"}; a fill is
// {"op":"FillRect","color":N,"x1":..,"y1":..,"x2":..,"y2":..} with both corners
// included and N the colour as stored (0x00BBGGRR).
std::string TraceLine(int frame, int cycle, std::string_view effect,
                      const std::vector<DrawOp>& ops);

// The text as a JSON string, quotes included.
std::string JsonString(std::string_view text);
