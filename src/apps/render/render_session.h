// One headless run of the display engine: the test host, synthetic icons (or
// those of the image files under a folder) and the real display form, feed
// and effects, with a line per cycle on `out` and the PNG frames and trace the
// options ask for.
#pragma once

#include <ostream>

#include "apps/render/render_options.h"

// Gives the exit code: 0 when the run finished, 1 when it could not (an
// output that cannot be written, a grid without a cell), 2 when the icons'
// folder holds no icon file, or none that decodes.
int RunRender(const RenderOptions& options, std::ostream& out, std::ostream& err);
