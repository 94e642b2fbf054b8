#include "effects/clear/interlace.h"

#include "platform/compositors/frame_shapes.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"

namespace {

// The background, then even lines of rows (or columns) moved right (down) by
// `shift` and odd ones left (up), drawn in one pass.
void DrawLinesApartBy(DisplayContext& d, bool rows, int shift) {
  LinesApart frame = BackgroundLinesFrame(d);
  const int t = LineThickness(d);
  if (rows) {
    frame.rows = {LinesOfPairsUpTo(d.ScreenH / t), RoundHalfEven(d.ScreenW), shift, -shift, t};
  } else {
    frame.columns = {LinesOfPairsUpTo(d.ScreenW / t), RoundHalfEven(d.ScreenH), shift, -shift, t};
  }
  DrawLinesApart(d.Display, d.Pic_Copy, frame);
}

}  // namespace

void ClearInterlace(DisplayContext& d) {
  // A step of 0 or less would never carry the lines off the screen.
  const double SpeedWork = d.settings.icon_Fast < 1 ? 1 : d.settings.icon_Fast;
  const int S = ScaledStep(d, SpeedWork);  // pixels a frame
  d.random.Reseed();
  const bool rows = ChoiceAmong(2, d.random.Draw()) == 0;
  const double distance = rows ? d.ScreenW : d.ScreenH;
  for (int k = 0;;) {
    DrawLinesApartBy(d, rows, S * k);
    ++k;
    if (S * k > distance) break;
    EndFrame(d);
  }
}
