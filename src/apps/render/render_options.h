// The command line of pikrim-render.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct RenderOptions {
  int screenWidth = 1024, screenHeight = 768;
  int dpi = 96;  // the screen's pixels per inch: lengths scale by dpi / 96
  // Stored settings texts by key, in the order given; a later one wins.
  std::vector<std::pair<std::string, std::string>> settings;
  int fill = 0, clear = 0;  // 1..8: play this fill or clear every cycle; 0: the shuffled one
  int cycles = 1;           // stop once this many cycles have been played ...
  int frames = 0;           // ... or, when not 0, after this many frames
  std::uint64_t seed = 1;
  std::string outDir;     // where PNG frames go; empty: none
  int pngEvery = 1;       // with outDir: frames 1, 1 + N, 1 + 2N, ... are written
  std::string traceFile;  // one JSON line per frame; empty: none
  bool realTime = false;  // the clock runs at the wall clock's pace
  // The image files under this folder give the icons; empty: the synthetic ones.
  std::string iconsDir;
};

struct ParsedOptions {
  std::optional<RenderOptions> options;  // empty on an error or --help
  std::string error;                     // what is wrong, when not empty
};

// Reads the arguments after the program's name.
ParsedOptions ParseRenderOptions(const std::vector<std::string>& args);

// The usage text printed for --help and after an error.
extern const char* const RenderUsage;
