// The CD music as the display drives it: opened at the load, ticked while the
// feed runs, the arrows handed to it, stopped and closed at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/display_fixture.h"

namespace {

using Commands = std::vector<std::string>;

WindowEvents& Form(DisplayFixture& f) { return *f.host.FindWindow("ピクリム(Main)")->Events(); }

bool Sent(const DisplayFixture& f, const std::string& command) {
  const Commands& all = f.cd.Commands();
  return std::find(all.begin(), all.end(), command) != all.end();
}

TEST(CdDisplay, MusicOffSendsNothingAndKeysDoNothing) {
  DisplayFixture f;
  f.settings.BGM = 0;
  f.cd.InsertDisc(10, 60'000);
  f.UseFiles({{"C:\\a.dll", 3}});
  f.host.AtTime(500, [&] { Form(f).OnKeyDown(39); });
  f.host.AtTime(700, [&] { Form(f).OnKeyDown(37); });
  f.host.AtTime(900, [&] { Form(f).OnKeyDown('A'); });
  f.host.AtTime(3000, [&] { f.host.EndProgram(); });
  EXPECT_TRUE(f.Run());
  EXPECT_GE(f.host.Clock().NowMs(), 3000u);  // no key ended it
  EXPECT_TRUE(f.cd.Commands().empty());
}

TEST(CdDisplay, MusicPlaysBesideTheFeedAndStopsWithTheDisplay) {
  DisplayFixture f;
  f.cd.InsertDisc(10, 60'000);
  f.UseFiles({{"C:\\a.dll", 3}});
  f.host.AtTime(1000, [&] { Form(f).OnKeyDown(39); });
  f.host.AtTime(2000, [&] { Form(f).OnKeyDown('A'); });
  EXPECT_TRUE(f.Run());
  const Commands& sent = f.cd.Commands();
  ASSERT_GE(sent.size(), 4u);
  EXPECT_EQ(sent[0], "open cdaudio");
  EXPECT_EQ(sent[1], "set cdaudio time format tmsf");
  EXPECT_TRUE(Sent(f, "play cdaudio"));
  EXPECT_TRUE(Sent(f, "play cdaudio from 02:00:00:00"));  // the right arrow on track 1
  EXPECT_EQ(Commands(sent.end() - 2, sent.end()), (Commands{"stop cdaudio", "close cdaudio"}));
  EXPECT_FALSE(f.cd.IsOpen());
  EXPECT_GT(f.icons.Drawn().size(), 0u);  // the feed ran meanwhile
}

TEST(CdDisplay, WithoutADiscTheMonitorGoesAndTheEndSendsNothing) {
  DisplayFixture f;
  f.UseFiles({{"C:\\a.dll", 3}});
  f.host.AtTime(1500, [&] { Form(f).OnKeyDown(37); });  // arrows do not end the display
  f.host.AtTime(2000, [&] { Form(f).OnKeyDown('A'); });
  EXPECT_TRUE(f.Run());
  EXPECT_GE(f.host.Clock().NowMs(), 2000u);
  EXPECT_EQ(f.cd.Commands(),
            (Commands{"open cdaudio", "set cdaudio time format tmsf",
                      "status cdaudio current track", "status cdaudio current track",
                      "status cdaudio position track -1", "play cdaudio from Error:276"}));
}

}  // namespace
