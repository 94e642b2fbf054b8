/*
 * Writes frames as lines of text and reads them back. The first Add puts a header line with the
 * screen ahead of its frame, and later calls ignore their screen. Add and the two line readers
 * must agree on the order of the fields.
 */
#include "stage/frame_record.h"

#include <sstream>

namespace {

constexpr const char* kMagic = "pikrim-frames";
constexpr int kVersion = 1;

bool ReadScreen(const std::string& line, RecordedScreen& screen) {
  std::istringstream in(line);
  std::string magic;
  int version = 0, w = 0, h = 0;
  if (!(in >> magic >> version >> screen.width >> screen.height >> screen.box.left >>
        screen.box.top >> w >> h)) {
    return false;
  }
  screen.box.right = screen.box.left + w;
  screen.box.bottom = screen.box.top + h;
  return magic == kMagic && version == kVersion && screen.width >= 0 && screen.height >= 0 &&
         w >= 0 && h >= 0;
}

std::optional<RecordedFrame> ReadFrame(const std::string& line) {
  std::istringstream in(line);
  RecordedFrame frame;
  if (!(in >> frame.micros >> frame.cycle >> frame.effect)) return std::nullopt;
  std::vector<int> corners;
  for (int value; in >> value;) corners.push_back(value);
  // The end of the line tells numbers that ran out from a stray word that stopped the loop.
  if (!in.eof() || corners.size() % 4 != 0) return std::nullopt;
  for (std::size_t i = 0; i < corners.size(); i += 4) {
    frame.rects.push_back({corners[i], corners[i + 1], corners[i + 2], corners[i + 3]});
  }
  return frame;
}

}  // namespace

void FrameRecord::Add(const RecordedScreen& screen, const RecordedFrame& frame) {
  if (!begun_) {
    out_ << kMagic << ' ' << kVersion << ' ' << screen.width << ' ' << screen.height << ' '
         << screen.box.left << ' ' << screen.box.top << ' ' << screen.box.Width() << ' '
         << screen.box.Height() << '\n';
    begun_ = true;
  }
  // An empty name is written as "-", since the reader would otherwise take the next number as the
  // effect.
  out_ << frame.micros << ' ' << frame.cycle << ' ' << (frame.effect.empty() ? "-" : frame.effect);
  for (const PixelRect& r : frame.rects) {
    out_ << ' ' << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom;
  }
  out_ << '\n';
  out_.flush();
}

std::optional<FrameRecordText> ReadFrameRecord(std::istream& in) {
  FrameRecordText record;
  std::string line;
  if (!std::getline(in, line) || !ReadScreen(line, record.screen)) return std::nullopt;
  while (std::getline(in, line)) {
    // A last line without its newline was cut off and is dropped even if it parses, as its final
    // number may have lost digits: 120 could read as 12.
    const bool whole = !in.eof();
    std::optional<RecordedFrame> frame = ReadFrame(line);
    if (!frame) {
      if (whole) return std::nullopt;
      break;
    }
    if (whole) record.frames.push_back(std::move(*frame));
  }
  return record;
}
