// The ten saved settings and the derived cell pitch, held for the whole run.
#pragma once

#include <cstdint>

#include "platform/raster/surface.h"

// Where the settings live in the per-user store.
inline constexpr const char* SettingsAppName = "Pikrim_Pw";
inline constexpr const char* SettingsSectionName = "Setting";

struct Settings {
  double icon_Size = 0;           // edge of an icon on the screen, pixels (a whole number)
  std::int16_t icon_Fast = 0;     // animation pace, 1 fast to 10 slow
  ColorRef back_color = 0;        // screen background
  ColorRef icon_color = 0;        // background of the square behind each icon
  std::int16_t color_rdm1 = 0;    // 1: random screen background
  std::int16_t color_rdm2 = 0;    // 1: random icon background
  std::int16_t icon_kankaku = 0;  // margin on each side of an icon in its cell, pixels
  std::int16_t Pc_Spec = 0;       // milliseconds slept after every animation frame
  std::int16_t BGM = 0;           // exactly 1: play an audio CD
  std::int16_t BGM_Rept = 0;      // CD track to repeat, 0 for none
  double CellSize = 0;            // icon_Size + 2 x icon_kankaku: the grid's pitch
};
