// The dance that opens clear sequence 3: the icons glide to random points on
// circles round the screen centre, spiral into the centre turning one way,
// spiral back out turning the other, and glide home.
#pragma once

struct DisplayContext;

// Ends with Display showing the snapshot.
void VortexDance(DisplayContext& d);
