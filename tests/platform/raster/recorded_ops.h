// The drawing operations an OpRecorder saw as text, one line each, so two
// ways of drawing a frame can be compared call by call.
#pragma once

#include <string>
#include <vector>

#include "platform/fakes/frame_log.h"

inline std::string KindOf(const DrawOp& op) {
  if (!op.blit) return "fill";
  return *op.blit == BlitKind::Stretch ? "stretch" : "copy";
}

inline std::string DescribeOps(const std::vector<DrawOp>& ops) {
  std::string text;
  for (const DrawOp& op : ops) {
    text += KindOf(op) + " " + op.src + " " + std::to_string(op.sx) + "," + std::to_string(op.sy) +
            " " + std::to_string(op.sw) + "x" + std::to_string(op.sh) + " -> " +
            std::to_string(op.dx) + "," + std::to_string(op.dy) + " " + std::to_string(op.dw) +
            "x" + std::to_string(op.dh) + " rop " + std::to_string(static_cast<int>(op.rop)) + " " +
            std::to_string(op.color) + "\n";
  }
  return text;
}
