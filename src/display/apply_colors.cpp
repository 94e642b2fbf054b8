/*
 * Settles the two background colours and hands them to the drawing surfaces. A random choice
 * overwrites the colour in the settings first, so the surfaces must be set afterwards.
 */
#include "display/apply_colors.h"

#include <array>

#include "stage/display_context.h"

namespace {

// Red goes into the lowest byte and blue into the third, so Rgb(0, 0, 128) is 0x800000.
constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) |
         (static_cast<ColorRef>(b) << 16);
}

constexpr std::array<ColorRef, 16> kColors = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
    Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
    Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};

ColorRef RandomTableColor(Random& random) {
  random.Reseed();
  // Choosing among 15 of the 16 entries leaves out the last one, white.
  return kColors[ChoiceAmong(15, random.Draw())];
}

}  // namespace

// at() throws for a number outside 0 to 15; a negative one becomes a huge index and throws too.
ColorRef TableColor(int number) { return kColors.at(static_cast<std::size_t>(number)); }

void ApplyColors(DisplayContext& d) {
  Settings& s = d.settings;
  if (s.color_rdm1 == 1) s.back_color = RandomTableColor(d.random);
  if (s.color_rdm2 == 1) s.icon_color = RandomTableColor(d.random);
  d.Pic_Orgn.SetBackColor(s.icon_color);
  d.Display.SetBackColor(s.back_color);
  d.Pic_Null.SetBackColor(s.back_color);
}
