/*
 * Tests a CD drive that is controlled by MCI command strings and plays along a test clock. Drive
 * joins the clock and the simulated device, and Send turns a reply or an error code into one
 * string that a test can compare. Time moves only when a test advances the clock, so track changes
 * can be checked to the millisecond. The device must be opened before it answers, and the time
 * format stays in force once set.
 */
#include "platform/fakes/simulated_cd.h"

#include <gtest/gtest.h>

#include "platform/fakes/test_clock.h"

namespace {

struct Drive {
  TestClock clock;
  // Built from the clock, which therefore has to be declared before it.
  SimulatedCd cd{clock};

  // The reply of a command, or "Error:" and its code.
  std::string Send(const std::string& command) {
    std::string reply;
    const std::int32_t code = cd.SendString(command, &reply, 512);
    return code == 0 ? reply : "Error:" + std::to_string(code);
  }
};

TEST(SimulatedCd, PlaysAlongTheClockAndRestsAtTheStartAfterTheEnd) {
  Drive d;
  // Three tracks of 60,000 ms each, so track 2 starts one minute into the disc: 01:00:00 in msf
  // and 02:00:00:00 in tmsf.
  d.cd.InsertDisc(3, 60'000);
  EXPECT_EQ(d.Send("open cdaudio"), "");
  EXPECT_EQ(d.Send("status cdaudio position track 2"), "01:00:00");  // msf until told
  EXPECT_EQ(d.Send("set cdaudio time format tmsf"), "");
  EXPECT_EQ(d.Send("status cdaudio number of tracks"), "3");
  EXPECT_EQ(d.Send("status cdaudio position track 2"), "02:00:00:00");
  EXPECT_EQ(d.Send("status cdaudio mode"), "stopped");
  EXPECT_EQ(d.Send("play cdaudio from 02:00:00:00"), "");
  // One millisecond before the end of track 2; the next one moves play into track 3.
  d.clock.AdvanceMs(59'999);
  EXPECT_EQ(d.Send("status cdaudio current track"), "2");
  EXPECT_EQ(d.Send("status cdaudio mode"), "playing");
  d.clock.AdvanceMs(1);
  EXPECT_EQ(d.Send("status cdaudio current track"), "3");
  d.clock.AdvanceMs(60'000);
  EXPECT_EQ(d.Send("status cdaudio mode"), "stopped");
  EXPECT_EQ(d.Send("status cdaudio current track"), "1");
  EXPECT_EQ(d.Send("play cdaudio"), "");
  d.clock.AdvanceMs(1000);
  EXPECT_EQ(d.Send("stop cdaudio"), "");
  // If the stop had not taken hold, 121 seconds of play would have reached track 3.
  d.clock.AdvanceMs(120'000);
  EXPECT_EQ(d.Send("status cdaudio current track"), "1");
  EXPECT_EQ(d.Send("close cdaudio"), "");
  EXPECT_FALSE(d.cd.IsOpen());
  EXPECT_EQ(d.cd.Commands().size(), 16u);  // every command, in order
  EXPECT_EQ(d.cd.Commands().front(), "open cdaudio");
  EXPECT_EQ(d.cd.Commands().back(), "close cdaudio");
}

TEST(SimulatedCd, RejectsWhatADriveWould) {
  Drive d;
  EXPECT_EQ(d.Send("status cdaudio mode"), "Error:263");  // not open
  // The drive is opened empty first, because being closed and having no disc give different
  // errors.
  d.Send("open cdaudio");
  EXPECT_EQ(d.Send("open cdaudio"), "Error:265");
  EXPECT_EQ(d.Send("status cdaudio current track"), "Error:276");  // no disc
  EXPECT_EQ(d.Send("status cdaudio mode"), "not ready");
  EXPECT_EQ(d.Send("play cdaudio"), "Error:276");
  d.cd.InsertDisc(10, 60'000);
  d.Send("set cdaudio time format tmsf");
  EXPECT_EQ(d.Send("status cdaudio position track 11"), "Error:282");
  EXPECT_EQ(d.Send("status cdaudio position track 0"), "Error:282");
  // This is what results when a caller passes on a failed reply as a position. Text that is no
  // time gives 270, while a well-formed time on track 11 of 10 gives 282.
  EXPECT_EQ(d.Send("play cdaudio from Error:282"), "Error:270");
  EXPECT_EQ(d.Send("play cdaudio from 11:00:00:00"), "Error:282");
  EXPECT_EQ(d.Send("play cdaudio to 3"), "Error:259");
  EXPECT_EQ(d.Send("eject cdaudio"), "Error:261");
  EXPECT_EQ(d.Send("status waveaudio mode"), "Error:263");
  EXPECT_EQ(d.cd.Mode(), "stopped");  // nothing of that started play

  std::string small;
  // The buffer size includes the closing zero, so seven characters do not fit in 7.
  EXPECT_EQ(d.cd.SendString("status cdaudio mode", &small, 7), 268);  // "stopped" needs 8
  EXPECT_EQ(d.cd.GetErrorString(282, 256).value_or(""),
            "The specified parameter is out of range for the specified command.");
  // Error texts are cut instead of refused: a size of 11 leaves room for 10 characters.
  EXPECT_EQ(d.cd.GetErrorString(276, 11).value_or(""), "The device");
  EXPECT_FALSE(d.cd.GetErrorString(12345, 256));
}

}  // namespace
