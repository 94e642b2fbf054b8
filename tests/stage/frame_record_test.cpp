/*
 * Writes frame records as text, reads them back and compares. FrameRecord puts each frame on a
 * line after a header with the screen; ReadFrameRecord returns screen and frames, or nothing when
 * the text is no record. The last test goes through EndFrame on a real display context instead of
 * calling Add itself.
 */
#include "stage/frame_record.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../display/display_fixture.h"
#include "stage/effect_steps.h"

namespace {

// The box is 1910 - 10 = 1900 wide and 1072 - 8 = 1064 high. The rectangle {0, 0, 1900, 1064} in
// the first test fills it, as frame rectangles count from the box's corner.
const RecordedScreen kScreen{1920, 1080, {10, 8, 1910, 1072}};

std::string RecordOf(const std::vector<RecordedFrame>& frames) {
  std::ostringstream out;
  FrameRecord record(out);
  for (const RecordedFrame& frame : frames) record.Add(kScreen, frame);
  return out.str();
}

void ExpectFramesEqual(const std::vector<RecordedFrame>& read,
                       const std::vector<RecordedFrame>& written) {
  // Stops this helper before read[i] could run past the end; the calling test itself goes on.
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].micros, written[i].micros);
    EXPECT_EQ(read[i].cycle, written[i].cycle);
    EXPECT_EQ(read[i].effect, written[i].effect);
    EXPECT_EQ(read[i].rects, written[i].rects);
  }
}

// The frames have one, two and no rectangles; a frame that changed nothing must come back too.
TEST(FrameRecord, ReadsBackTheScreenAndEveryFrameWritten) {
  const std::vector<RecordedFrame> frames = {
      {640864171, 1, "FillZoomDrop", {{0, 0, 1900, 1064}}},
      {640907291, 1, "RingDance(1)", {{302, 720, 496, 914}, {74, 0, 268, 116}}},
      {640947291, 2, "ClearFlyOut(3)", {}},
  };
  std::istringstream in(RecordOf(frames));
  const std::optional<FrameRecordText> read = ReadFrameRecord(in);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->screen.width, 1920);
  EXPECT_EQ(read->screen.height, 1080);
  EXPECT_EQ(read->screen.box.left, 10);
  EXPECT_EQ(read->screen.box.bottom, 1072);
  ExpectFramesEqual(read->frames, frames);
}

TEST(FrameRecord, ALastLineCutShortIsLeftOutAndOtherTextIsNoRecord) {
  const std::string whole = RecordOf({{5, 1, "FillFlock", {{1, 2, 3, 4}}}});
  struct Case {
    std::string text;
    std::optional<std::size_t> frames;  // none: not a record
  };
  // A rectangle takes four numbers. Three at the very end of the text cost only that line, but a
  // broken line with another after it spoils the whole record.
  for (const Case& c : std::vector<Case>{
           {whole, 1},
           {whole + "6 1 FillFlock 1 2 3", 1},  // the run ended while writing
           {whole + "6 1 FillFlock 1 2\n7 1 FillFlock\n", std::nullopt},
           {"pikrim-frames 2 1920 1080 0 0 1920 1080\n", std::nullopt},
           {"P6 1920 1080\n", std::nullopt},
           {"", std::nullopt},
       }) {
    std::istringstream in(c.text);
    const std::optional<FrameRecordText> read = ReadFrameRecord(in);
    ASSERT_EQ(read.has_value(), c.frames.has_value()) << c.text;
    if (read) {
      EXPECT_EQ(read->frames.size(), *c.frames) << c.text;
    }
  }
}

TEST(FrameRecord, AFrameEndedOnTheDisplayRecordsWhatItPresents) {
  DisplayFixture fixture;
  fixture.UseFiles({{"C:\\a.exe", 1}});
  DisplayContext& d = fixture.Load();
  std::ostringstream out;
  FrameRecord record(out);
  d.frameRecord = &record;
  // Drops the changes made while loading, so that the frame holds only the rectangle filled below.
  d.Display.MarkPresented();
  d.effect = "FillFlock";
  d.Display.FillRect(10, 20, 29, 39, 0x00FF00);
  // Read before EndFrame, as the recorded time must be that of presenting and not a later one.
  const std::uint64_t presented = fixture.host.NowMicros();
  EndFrame(d);

  std::istringstream in(out.str());
  const std::optional<FrameRecordText> read = ReadFrameRecord(in);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->screen.width, 1024);
  EXPECT_EQ(read->screen.box.Width(), d.Display.Width());
  ASSERT_EQ(read->frames.size(), 1u);
  EXPECT_EQ(read->frames[0].effect, "FillFlock");
  // FillRect includes its last column and row, 29 and 39, while a PixelRect ends one past them, at
  // 30 and 40.
  EXPECT_EQ(read->frames[0].rects, (std::vector<PixelRect>{{10, 20, 30, 40}}));
  EXPECT_EQ(read->frames[0].micros, presented);
}

}  // namespace
