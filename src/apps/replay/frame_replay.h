// A run's frames presented again: the same rectangles of a display box of the
// same size and place, at the same moments after the first, each rewritten by
// a fill of a colour that changes every frame. What that costs the program and
// the server is the floor of the run's presentation.
#pragma once

#include <ostream>

#include "platform/host.h"
#include "stage/frame_record.h"

// Says "replay start NOW first MICROS" on `out` as the first frame goes out
// (the host's clock, then the record's), so the replay's frames can be set
// beside the run's; returns after the last frame.
void ReplayFrames(Host& host, const FrameRecordText& record, std::ostream& out);
