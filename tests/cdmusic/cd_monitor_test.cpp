/*
 * Runs the CD monitor against a simulated drive and checks the exact MCI command strings it sends.
 * CdRig puts host, drive and timer on one clock: Open() starts the monitor and discards the
 * opening commands, Tick() lets one interval pass and returns what was sent, and Wait() moves the
 * disc on in between. A normal tick sends the three queries of kQueries and adds a play only when
 * the music has stopped or has left the repeat track. Taking the commands also empties the record,
 * so whatever a test leaves untaken turns up in its next Tick().
 */
#include "cdmusic/cd_monitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fakes/simulated_cd.h"
#include "platform/fakes/test_host.h"

namespace {

using Commands = std::vector<std::string>;

constexpr std::uint64_t kTrackMs = 60'000;
// The order counts, because the command lists are compared whole. A failure of either of the first
// two queries ends the tick there; a failed mode query does not.
const Commands kQueries = {"status cdaudio current track", "status cdaudio number of tracks",
                           "status cdaudio mode"};

Commands Queries(const Commands& more = {}) {
  Commands all = kQueries;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// The monitor on the test host's clock with a simulated drive; music on.
struct CdRig {
  CdRig() { settings.BGM = 1; }

  // Opens the device; the disc, if any, is at rest at its start.
  void Open(int tracks, std::int16_t repeat = 0) {
    if (tracks > 0) cd.InsertDisc(tracks, kTrackMs);
    // 0 means no repeat: the disc plays through and starts again at track 1.
    settings.BGM_Rept = repeat;
    monitor.Open();
    cd.TakeCommands();
  }
  // Lets the next tick run and returns what it sent.
  Commands Tick() {
    host.Sleep(CdMonitorIntervalMs);
    return cd.TakeCommands();
  }
  // Moves the disc on by ms without a tick.
  void Wait(std::uint64_t ms) {
    host.Clock().AdvanceMs(ms);
    // Drops the tick that fell due during the jump, so that the next one comes a full interval
    // after it.
    host.StopTimers();
    timer2->SetEnabled(true);  // re-armed from now
  }

  TestHost host;
  SimulatedCd cd{host.Clock()};
  Settings settings;
  // The callback uses monitor, which is declared later because it needs timer2 itself. That holds
  // as long as no tick runs before monitor.Open() enables the timer.
  std::unique_ptr<Timer> timer2 = host.CreateTimer([this] { monitor.Tick(); });
  CdMonitor monitor{cd, settings, *timer2};
};

TEST(CdMonitor, OpensInTmsfAndTicksEvery200Ms) {
  CdRig r;
  r.cd.InsertDisc(10, kTrackMs);
  r.monitor.Open();
  EXPECT_EQ(r.cd.TakeCommands(), (Commands{"open cdaudio", "set cdaudio time format tmsf"}));
  EXPECT_TRUE(r.timer2->Enabled());
  EXPECT_EQ(r.timer2->Interval(), 200);
  r.host.Sleep(199);
  EXPECT_TRUE(r.cd.TakeCommands().empty());  // no play at the open itself
  r.host.Sleep(1);
  EXPECT_EQ(r.cd.TakeCommands(), Queries({"play cdaudio"}));
}

TEST(CdMonitor, MusicOffOpensNothing) {
  // Only exactly 1 turns the music on. The sleep below spans five intervals, and Close() has to
  // stay silent too, since nothing was opened.
  for (std::int16_t bgm : {0, 2, -1}) {
    CdRig r;
    r.settings.BGM = bgm;
    r.cd.InsertDisc(10, kTrackMs);
    r.monitor.Open();
    r.host.Sleep(1000);
    r.monitor.Close();
    EXPECT_TRUE(r.cd.Commands().empty()) << "BGM " << bgm;
    EXPECT_FALSE(r.timer2->Enabled());
  }
}

TEST(CdMonitor, WithoutRepeatPlaysWhenStoppedAndOnlyThen) {
  CdRig r;
  r.Open(2);
  EXPECT_EQ(r.Tick(), Queries({"play cdaudio"}));
  EXPECT_EQ(r.Tick(), Queries());
  EXPECT_EQ(r.cd.Mode(), "playing");
  // The disc lasts 120,000 ms. One tick has passed since the play, so this moves to 119,700; the
  // next tick falls at 119,900, still playing, and the one after it at 120,100, past the end.
  r.Wait(2 * kTrackMs - 500);
  EXPECT_EQ(r.Tick(), Queries());                  // the last moments of the disc
  EXPECT_EQ(r.Tick(), Queries({"play cdaudio"}));  // it stopped at its end: again
  EXPECT_EQ(r.cd.Mode(), "playing");
  EXPECT_EQ(r.cd.CurrentTrack(), 1);
}

TEST(CdMonitor, APausedDiscStaysPaused) {
  CdRig r;
  r.Open(5);
  r.Tick();
  r.cd.Pause();
  EXPECT_EQ(r.Tick(), Queries());
  EXPECT_EQ(r.Tick(), Queries());
  EXPECT_EQ(r.cd.Mode(), "paused");
}

TEST(CdMonitor, RepeatTrackIsPlayedAndReturnedToWhenTheNextTrackBegins) {
  CdRig r;
  r.Open(10, 3);
  const Commands backToThree =
      Queries({"status cdaudio position track 3", "play cdaudio from 03:00:00:00"});
  EXPECT_EQ(r.Tick(), backToThree);
  EXPECT_EQ(r.cd.CurrentTrack(), 3);
  EXPECT_EQ(r.Tick(), Queries());  // on track 3 and playing
  // 200 ms of track 3 have played, so this jump ends 100 ms into track 4, and the tick follows one
  // interval later.
  r.Wait(kTrackMs - 100);
  EXPECT_EQ(r.Tick(), backToThree);  // 100 ms of track 4 heard
  EXPECT_EQ(r.cd.CurrentTrack(), 3);
  EXPECT_EQ(r.Tick(), Queries());
  // The track is still the right one here, so it must be the mode alone that causes the replay.
  r.cd.SendString("stop cdaudio", nullptr, 0);  // another program stops the disc on track 3
  // The drive records the stop above as well; left in place, it would head the list of the next
  // Tick().
  r.cd.TakeCommands();
  EXPECT_EQ(r.Tick(), backToThree);
  EXPECT_EQ(r.cd.Mode(), "playing");
}

TEST(CdMonitor, RepeatOfTheLastTrackIsReplayedWhenTheDiscStops) {
  CdRig r;
  r.Open(4, 4);
  const Commands playFour =
      Queries({"status cdaudio position track 4", "play cdaudio from 04:00:00:00"});
  EXPECT_EQ(r.Tick(), playFour);
  r.Wait(kTrackMs);
  EXPECT_EQ(r.cd.Mode(), "stopped");
  EXPECT_EQ(r.Tick(), playFour);
  EXPECT_EQ(r.cd.CurrentTrack(), 4);
  EXPECT_EQ(r.cd.Mode(), "playing");
}

TEST(CdMonitor, RepeatBeyondTheDiscKeepsTryingInSilence) {
  CdRig r;
  r.Open(10, 12);
  // The failed position query yields its error text, which goes into the play command unchecked.
  // Neither failure switches the monitor off, so every tick repeats the attempt.
  const Commands tryTwelve =
      Queries({"status cdaudio position track 12", "play cdaudio from Error:282"});
  EXPECT_EQ(r.Tick(), tryTwelve);
  EXPECT_EQ(r.Tick(), tryTwelve);
  EXPECT_TRUE(r.timer2->Enabled());
  EXPECT_EQ(r.cd.Mode(), "stopped");
}

TEST(CdMonitor, NoDiscSwitchesTheMonitorOffAtTheFirstTick) {
  CdRig r;
  r.Open(0);
  // The first failed query ends the tick and the monitoring with it, which is why Close() below
  // has nothing left to send.
  EXPECT_EQ(r.Tick(), (Commands{"status cdaudio current track"}));
  EXPECT_FALSE(r.timer2->Enabled());
  EXPECT_TRUE(r.Tick().empty());
  r.monitor.Close();
  EXPECT_TRUE(r.cd.TakeCommands().empty());  // neither stop nor close
}

TEST(CdMonitor, AFailedTrackCountAlsoSwitchesItOff) {
  CdRig r;
  r.Open(10);
  r.cd.FailCommand("status cdaudio number of tracks", MciErrDeviceNotReady);
  EXPECT_EQ(r.Tick(),
            (Commands{"status cdaudio current track", "status cdaudio number of tracks"}));
  EXPECT_FALSE(r.timer2->Enabled());
}

TEST(CdMonitor, AFailedModeQueryKeepsTheLastMode) {
  CdRig r;
  r.Open(1);
  EXPECT_EQ(r.Tick(), Queries({"play cdaudio"}));  // mode "stopped"
  // The first tick read "stopped" before it started the play. With the query failing, that old
  // value stands, and the running disc is played once more.
  r.cd.FailCommand("status cdaudio mode", MciErrDeviceNotReady);
  EXPECT_EQ(r.Tick(), Queries({"play cdaudio"}));  // still reads as stopped
  // Code 0 lifts the failure, so the tick reads "playing" and sends no play.
  r.cd.FailCommand("status cdaudio mode", 0);
  EXPECT_EQ(r.Tick(), Queries());
  EXPECT_TRUE(r.timer2->Enabled());
}

TEST(CdMonitor, CloseStopsAndClosesOnlyWhileMonitoring) {
  CdRig r;
  r.Open(10);
  r.Tick();
  r.monitor.Close();
  EXPECT_EQ(r.cd.TakeCommands(), (Commands{"stop cdaudio", "close cdaudio"}));
  EXPECT_FALSE(r.timer2->Enabled());
  EXPECT_FALSE(r.cd.IsOpen());
  r.monitor.Close();
  EXPECT_TRUE(r.cd.TakeCommands().empty());
}

TEST(CdMonitor, ArrowsStepOneTrackWithoutWrapping) {
  const struct {
    int track;
    int step;
    int playedTrack;  // where the music is afterwards
    const char* positionQuery;
  } cases[] = {
      {2, +1, 3, "status cdaudio position track 3"},
      {2, -1, 1, "status cdaudio position track 1"},
      {10, +1, 10, "status cdaudio position track 11"},
      {1, -1, 1, "status cdaudio position track 0"},
  };
  for (const auto& c : cases) {
    CdRig r;
    r.Open(10);
    r.Tick();
    // Playback began at track 1 in the tick above, so this lands 5 seconds into c.track: for track
    // 10, 9 * 60,000 + 5,000 = 545,000 ms.
    r.Wait((c.track - 1) * kTrackMs + 5000);
    r.cd.TakeCommands();
    r.monitor.StepTrack(c.step);
    const Commands sent = r.cd.TakeCommands();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], "status cdaudio current track");
    EXPECT_EQ(sent[1], c.positionQuery);
    // Past either end (track 11 or 0) the position query fails and so does the play built from it,
    // which leaves the disc running on the track it was on.
    EXPECT_EQ(r.cd.CurrentTrack(), c.playedTrack) << "track " << c.track << " step " << c.step;
    EXPECT_EQ(r.cd.Mode(), "playing");
  }
}

TEST(CdMonitor, ArrowWithAnUnreadableTrackCountsFromTrackZero) {
  CdRig r;
  r.Open(0);
  // No tick has run yet, so the monitor is still on despite the empty drive. The unreadable track
  // counts as 0, and 0 + 1 asks for track 1.
  r.monitor.StepTrack(+1);
  EXPECT_EQ(r.cd.TakeCommands(),
            (Commands{"status cdaudio current track", "status cdaudio position track 1",
                      "play cdaudio from Error:276"}));
}

TEST(CdMonitor, ArrowOnARepeatDiscLastsOnlyUntilTheNextTick) {
  CdRig r;
  r.Open(10, 2);
  r.Tick();
  r.monitor.StepTrack(+1);
  EXPECT_EQ(r.cd.CurrentTrack(), 3);
  r.cd.TakeCommands();
  // The tick finds track 3 where the repeat setting says 2, and goes back just as it does when the
  // disc runs on by itself.
  EXPECT_EQ(r.Tick(),
            Queries({"status cdaudio position track 2", "play cdaudio from 02:00:00:00"}));
  EXPECT_EQ(r.cd.CurrentTrack(), 2);
}

}  // namespace
