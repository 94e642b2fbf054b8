// Clear sequence 4: even pixel rows slide right and odd ones left while even
// columns slide down and odd ones up, until the picture has left the screen.
#pragma once

struct DisplayContext;

void ClearWeave(DisplayContext& d);
