/*
 * Counts refreshes, hands each one to a callback and stores it on request, while a recorder turns
 * blits and fills into the operation list that Record can take over.
 */
#include "platform/fakes/frame_log.h"

#include <algorithm>
#include <utility>

// Looks at stored frames alone, so with keepFrames off it gives 0 while Count() goes on rising.
int FrameLog::CountOf(const std::string& picture) const {
  return static_cast<int>(std::count_if(frames_.begin(), frames_.end(),
                                        [&](const Frame& f) { return f.picture == picture; }));
}

void FrameLog::Clear() {
  count_ = 0;
  frames_.clear();
}

void FrameLog::Record(const std::string& picture, const Surface& image, std::vector<DrawOp>&& ops) {
  ++count_;
  Frame f;
  f.picture = picture;
  f.width = image.Width();
  f.height = image.Height();
  if (keepCopies) {
    f.pixels.assign(image.Pixels(),
                    image.Pixels() + static_cast<std::size_t>(image.Width()) * image.Height());
  }
  if (keepOps) f.ops = std::move(ops);
  // Has to come before the move below, which empties f.
  if (onFrame) onFrame(f, image);
  if (keepFrames) frames_.push_back(std::move(f));
}

void OpRecorder::OnBlit(BlitKind kind, std::string_view src, int sx, int sy, int sw, int sh, int dx,
                        int dy, int dw, int dh, Rop rop) {
  ops_.push_back(DrawOp{kind, std::string(src), sx, sy, sw, sh, dx, dy, dw, dh, rop, 0});
}

void OpRecorder::OnFill(int x1, int y1, int x2, int y2, ColorRef color) {
  // Corners become origin and size: x1 = 10, x2 = 4 is kept as dw = -6.
  DrawOp d;
  d.dx = x1;
  d.dy = y1;
  d.dw = x2 - x1;
  d.dh = y2 - y1;
  d.color = color;
  ops_.push_back(std::move(d));
}

std::vector<DrawOp> OpRecorder::Take() { return std::exchange(ops_, {}); }
