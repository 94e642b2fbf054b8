// Clear sequence 8: in groups of eight shuffled cells, the icons leave their
// cells and swell, centred on them, to more than six times their size, then
// flatten away sideways or upwards, until only the background remains.
#pragma once

struct DisplayContext;

// Leaves Display and Pic_Dummy showing only the background.
void ClearBalloon(DisplayContext& d);
