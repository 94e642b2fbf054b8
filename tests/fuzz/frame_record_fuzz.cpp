// Fuzzes the reading of a frame record: the input is the file. Whatever it
// reads, written again and read back, gives the same screen and frames.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "stage/frame_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const std::optional<FrameRecordText> read = ReadFrameRecord(in);
  if (!read) return 0;
  std::ostringstream out;
  FrameRecord record(out);
  for (const RecordedFrame& frame : read->frames) record.Add(read->screen, frame);
  std::istringstream again(out.str());
  const std::optional<FrameRecordText> back = ReadFrameRecord(again);
  if (read->frames.empty()) return 0;  // nothing written, not even the screen
  FUZZ_CHECK(back && back->frames.size() == read->frames.size());
  FUZZ_CHECK(back->screen.width == read->screen.width &&
             back->screen.box.left == read->screen.box.left &&
             back->screen.box.bottom == read->screen.box.bottom);
  for (std::size_t i = 0; i < read->frames.size(); ++i) {
    const RecordedFrame& a = read->frames[i];
    const RecordedFrame& b = back->frames[i];
    FUZZ_CHECK(a.micros == b.micros && a.cycle == b.cycle && a.rects == b.rects);
    FUZZ_CHECK(a.effect == b.effect || (a.effect.empty() && b.effect == "-"));
  }
  return 0;
}
