// What the Linux program shows, and says on standard error, when it finds no
// icon to draw: why, and the places its scan searched.
#pragma once

#include <string>
#include <vector>

#include "display/display_form.h"
#include "platform/host.h"

// The places are the folders the scan walks, in its order.
NoIconsNotice MakeNoIconsNotice(Host& host, std::vector<std::string> places);
