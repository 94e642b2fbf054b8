// The frame record: a line for every frame of Display as it goes to the
// screen, with the rectangles presented, so that a replay can present the same
// rectangles at the same pace without composing them (the floor a benchmark
// sets a run against).
//
//   pikrim-frames 1 SCREEN_W SCREEN_H BOX_LEFT BOX_TOP BOX_W BOX_H    once, first
//   MICROS CYCLE EFFECT LEFT TOP RIGHT BOTTOM ...                      each frame
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/raster/written_area.h"

struct RecordedScreen {
  int width = 0, height = 0;
  Rect box;  // the display box in the screen
};

struct RecordedFrame {
  std::uint64_t micros = 0;  // the host's clock as the frame was presented
  int cycle = 0;
  std::string effect;
  std::vector<PixelRect> rects;
};

// Writes the record to `out`, a line at a time, each flushed, so a reader
// can follow a run as it goes.
class FrameRecord {
 public:
  explicit FrameRecord(std::ostream& out) : out_(out) {}
  void Add(const RecordedScreen& screen, const RecordedFrame& frame);

 private:
  std::ostream& out_;
  bool begun_ = false;
};

struct FrameRecordText {
  RecordedScreen screen;
  std::vector<RecordedFrame> frames;
};

// The record read back; nothing for a text that is not one. A last line cut
// short (a run ended while writing) is left out.
std::optional<FrameRecordText> ReadFrameRecord(std::istream& in);
