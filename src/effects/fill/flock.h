// Fill effect 2: flocks of RowCount icons, collected out of sight, fly
// together to scattered cells from a source drawn per flock: the edge
// middles, the centre, random edge points via a meeting point, or a corner.
#pragma once

struct DisplayContext;

// Called once per icon by CycleStep.
void FillFlock(DisplayContext& d);
