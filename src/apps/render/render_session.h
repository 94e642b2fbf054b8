// One headless run of the display engine: the test host, synthetic icons and
// the real display form, feed and effects, with a line per cycle on `out` and
// the PNG frames and trace the options ask for.
#pragma once

#include <ostream>

#include "apps/render/render_options.h"

// Gives the exit code: 0 when the run finished, 1 when it could not (an
// output that cannot be written, a grid without a cell).
int RunRender(const RenderOptions& options, std::ostream& out, std::ostream& err);
