// pikrim-render: runs the display engine headless on synthetic icons or those
// of the image files under a folder, prints a line per cycle and writes
// frames as PNG and a draw trace as JSON lines.
#include <iostream>
#include <string>
#include <vector>

#include "apps/render/render_options.h"
#include "apps/render/render_session.h"

int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    if (parsed.error.empty()) {
      std::cout << RenderUsage;
      return 0;
    }
    std::cerr << "pikrim-render: " << parsed.error << "\n" << RenderUsage;
    return 2;
  }
  return RunRender(*parsed.options, std::cout, std::cerr);
}
