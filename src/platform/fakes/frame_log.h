// What the test host saw of every refresh of a picture box: the frame count,
// and on request a copy of the image or the drawing operations since the
// previous refresh of the same picture.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster/surface.h"

struct DrawOp {
  std::optional<BlitKind> blit;  // the blit drawn; empty for a fill
  std::string src;               // source surface's name; empty for fills
  int sx = 0, sy = 0, sw = 0, sh = 0, dx = 0, dy = 0, dw = 0, dh = 0;
  Rop rop = Rop::SRCCOPY;
  ColorRef color = 0;  // fills only
};

struct Frame {
  std::string picture;        // name of the refreshed picture box
  int width = 0, height = 0;  // its size then
  std::vector<Pixel> pixels;  // filled when copies are kept
  std::vector<DrawOp> ops;    // filled when operations are kept
};

class FrameLog {
 public:
  bool keepFrames = true;  // false: count only (long runs)
  bool keepCopies = false;
  bool keepOps = false;
  std::function<void(const Frame&, const Surface& image)> onFrame;  // every frame, kept or not

  int Count() const { return count_; }
  int CountOf(const std::string& picture) const;
  const std::vector<Frame>& Frames() const { return frames_; }
  void Clear();

  // Records one refresh; ops are the operations collected since the last one.
  void Record(const std::string& picture, const Surface& image, std::vector<DrawOp>&& ops);

 private:
  int count_ = 0;
  std::vector<Frame> frames_;
};

// Collects the drawing operations on one surface, for the frame log.
class OpRecorder : public DrawObserver {
 public:
  void OnBlit(BlitKind kind, std::string_view src, int sx, int sy, int sw, int sh, int dx, int dy,
              int dw, int dh, Rop rop) override;
  void OnFill(int x1, int y1, int x2, int y2, ColorRef color) override;
  std::vector<DrawOp> Take();

 private:
  std::vector<DrawOp> ops_;
};
