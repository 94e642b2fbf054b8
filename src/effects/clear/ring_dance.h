// The dances that open clear sequences 1 and 2: every icon of the snapshot
// travels a figure of straight legs, built from the vector between its cell and
// its own point on a ring round the screen centre, and comes home.
#pragma once

struct DisplayContext;

// Dances figure 1, 2, 3 or 4 and ends with Display showing the snapshot.
void RingDance(DisplayContext& d, int Figure);
