#include "effects/clear/weave.h"

#include "platform/compositors/frame_shapes.h"
#include "platform/numeric.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"

void ClearWeave(DisplayContext& d) {
  // A step of 0 or less would never carry the picture off the screen.
  const double SpeedWork = d.settings.icon_Fast < 1 ? 1 : d.settings.icon_Fast;
  const double S = Scaled(d, SpeedWork);  // pixels a frame
  const double D = (d.ScreenW * S) / d.ScreenH;
  const double w = d.ScreenW, h = d.ScreenH;
  // Rows and columns alike run i = 0 to ScreenW - 1, step 2, in lines of the scaled pixel.
  const int t = LineThickness(d);
  const int lines = LinesOfPairsUpTo(w / t);
  for (int k = 0;;) {
    // The fill and the 2 x ScreenW one-pixel strips of the frame, drawn in one pass.
    LinesApart frame = BackgroundLinesFrame(d);
    frame.rows = {lines, RoundHalfEven(w), RoundHalfEven(D * k), RoundHalfEven(-D * k), t};
    frame.columns = {lines, RoundHalfEven(h), RoundHalfEven(S * k), RoundHalfEven(-S * k), t};
    DrawLinesApart(d.Display, d.Pic_Copy, frame);
    ++k;
    if (S * k > h) break;
    EndFrame(d);
  }
}
