// The end of clear sequence 1: every icon glides in a straight line to a
// corner of the screen drawn at random for it, all arriving together and
// piling up ORed, then the screen is cleared.
#pragma once

struct DisplayContext;

void ClearToCorners(DisplayContext& d);
